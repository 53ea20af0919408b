// The devserver's readers of the JSON a request carries: a profile save keeps only members the
// client owns, and the push API answers every body with a status and a refusal it can name.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "tools/devserver/client_profile_keys.h"
#include "tools/devserver/push_api_routes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The save names each member it leaves out on the error stream.
    static std::ostringstream quiet;
    static std::streambuf* const kept = std::cerr.rdbuf(quiet.rdbuf());
    (void)kept;
    quiet.str({});
    const std::string body(reinterpret_cast<const char*>(data), size);
    const nlohmann::ordered_json save = JsonText::Read(body);
    const nlohmann::ordered_json part = devserver::ClientProfileKeys::ClientPart(save);
    kr_fuzz::Check(part.is_object());
    for (const auto& [key, value] : part.items()) {
        kr_fuzz::Check(devserver::ClientProfileKeys::Owns(key) && save.contains(key) && save[key] == value);
    }
    devserver::PushApi push("fuzz-token");
    for (const char* path : {"/setTags", "/createMessage", "/deleteMessage", "/other"}) {
        nlohmann::ordered_json answer;
        const int status = push.Answer(path, body, answer);
        kr_fuzz::Check((status == 200 || status == 400 || status == 403) && answer.is_object() && answer.contains("status"));
        kr_fuzz::Check((status == 200) == (answer["status"] == 1));
    }
    return 0;
}
