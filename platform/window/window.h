// The window backend of the engine: an SDL window with an OpenGL 3.3 context that shows every
// enabled render camera in its depth order and viewport (the 3D scene, or the interface under a
// toolkit camera), writes the screen captures the engine is asked for as PNG files, and feeds
// the keyboard and mouse into the engine's input. Attached, it does this once a frame from the
// frame loop's pumps: it draws the state the last frame left, writes that frame's captures,
// shows the picture, then reads the window's events for the next frame.
// Made once by the program that wants a window (the client with --window); the headless engine
// stays the default. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/glyph_atlas.h"

struct SDL_Window;

namespace render {
class Camera;
}

namespace window {

class InputFeed;
class InterfacePass;
class WorldPass;

class Window {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        std::string title = "Kroval";
        std::string fontFile = GlyphAtlas::kDefaultFont;
    };

    // Opens the window and sets the engine's screen to its size; null with the reason in `error`
    // when there is no display, no GL 3.3 or no font.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Draws the cameras as the scene stands now into the back buffer.
    void Draw();
    // Shows the back buffer.
    void Present();
    // Stages the window's pending events as engine input; a closed window asks the application
    // to quit.
    void PollEvents();
    // The back buffer as RGBA rows from the top.
    void ReadPixels(std::vector<uint8_t>& rgba) const;
    // The back buffer as a PNG file; false with the reason in `error`.
    bool WriteScreenshot(const std::string& file, std::string& error) const;
    // Writes the engine's captures asked for since the last call.
    void WritePendingCaptures();
    // Draw, captures, Present and PollEvents from the frame loop's pumps, every frame.
    void Attach();
    void Detach();

    int width() const { return m_width; }
    int height() const { return m_height; }
    const WorldPass& world() const { return *m_world; }

private:
    Window() = default;
    static void Pump();
    // Follows a screen size set by code; the window's own resizes set the screen.
    void MatchScreen();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<WorldPass> m_world;
    std::unique_ptr<InterfacePass> m_interface;
    std::unique_ptr<InputFeed> m_input;
    std::vector<render::Camera*> m_cameras;
    size_t m_capturesWritten = 0;
    bool m_attached = false;
};

}  // namespace window
