// The engine side of web requests: one transfer engine for the process, moved on by `Service()`,
// which the frame loop calls once a frame (and tools or tests may call whenever they wait). It
// never blocks unless asked to wait for activity; between frames the loop's idle wait starts the
// frame's requests and moves the transfers on until the next frame is due. Each call hands at most a few new transfers to
// curl, so a burst of requests starts over several frames instead of stalling one. TLS peers are
// checked against the CA file set here (the system's store when none is set). A POST goes out at
// most once: a connection lost before its answer is a transport failure, never a silent re-send.
// Main thread only.
#pragma once

#include <cstddef>
#include <string>

namespace web {

class WebRequest;

class WebService {
public:
    // Moves every transfer on and finishes the ones that ended; waits up to `waitMilliseconds`
    // for network activity first when there are transfers (0: never waits).
    static void Poll(int waitMilliseconds = 0);
    // Transfers in flight, those still waiting to start included.
    static int ActiveCount();

    // The CA bundle for HTTPS peers; empty means the system's.
    static void SetCaFile(std::string path);
    static const std::string& CaFile();

private:
    friend class WebRequest;
    static void Start(WebRequest& request);
    static void Abort(WebRequest& request);
    // Transfer callbacks (curl's signatures, without its types).
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* request);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* request);
    static void Finish(WebRequest& request, int result);
};

// The per-frame call: `web::WebService::Poll(0)`.
inline void Service() { WebService::Poll(0); }

}  // namespace web
