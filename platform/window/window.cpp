/*
 * Ties SDL, the two drawing passes and the engine's screen, capture and input state together. Once
 * Attach has registered Pump, a frame runs as Draw, WritePendingCaptures, Present, PollEvents;
 * captures have to sit between the first and third because they read the back buffer. Draw
 * collects the world once, then walks the cameras and hands each to the interface pass or the
 * world pass. The size is kept in step both ways: MatchScreen carries engine changes to the
 * window, PollEvents carries window changes to the engine.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <fstream>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/frame_services.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/screen_capture.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/ui/ui_camera.h"
#include "platform/window/gl_api.h"
#include "platform/window/input_feed.h"
#include "platform/window/interface_pass.h"
#include "platform/window/world_pass.h"

namespace window {
namespace {

// Pump is a static function registered without a context argument, so it finds its window here.
// There is room for one attached window at a time.
Window* g_attached = nullptr;

constexpr float kSky[3] = {0.47f, 0.62f, 0.80f};
constexpr float kSolid[3] = {0.12f, 0.12f, 0.14f};
constexpr int kCameraCapacity = 64;

}  // namespace

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot open a window: {0}", SDL_GetError());
        return nullptr;
    }
    // Made only after SDL's video started, because the destructor shuts that down again. From here
    // on an early return lets the unique_ptr undo whatever was set up so far.
    std::unique_ptr<Window> window(new Window());
    // SDL reads these attributes when it creates the window and its context, so they have to come
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window->m_window == nullptr) {
        error = fmt::format("cannot open a window: {0}", SDL_GetError());
        return nullptr;
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (window->m_context == nullptr) {
        error = fmt::format("no OpenGL 3.3 context: {0}", SDL_GetError());
        return nullptr;
    }
    // The frame loop keeps the pace; waiting for the display would halve it on a slow one.
    SDL_GL_SetSwapInterval(0);
    window->m_world = std::make_unique<WorldPass>();
    window->m_interface = std::make_unique<InterfacePass>();
    window->m_input = std::make_unique<InputFeed>();
    if (!window->m_world->Init(error) || !window->m_interface->Init(settings.fontFile, error)) return nullptr;
    window->m_cameras.reserve(kCameraCapacity);
    SDL_GL_GetDrawableSize(window->m_window, &window->m_width, &window->m_height);
    window->m_input->SetWindowSize(window->m_width, window->m_height);
    engine::Screen::SetResolution(window->m_width, window->m_height, false);
    // Captures asked for before the window opened were headless.
    window->m_capturesWritten = engine::ScreenCapture::Captures().size();
    return window;
}

Window::~Window() {
    // Comes first so that the frame loop can no longer reach this window through Pump while it is
    // being taken apart.
    Detach();
    // The passes free their GL objects while the context is still there.
    m_world.reset();
    m_interface.reset();
    if (m_context != nullptr) SDL_GL_DeleteContext(m_context);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A difference means code changed engine::Screen since the last match. The drawable size is read
// back rather than assumed, as the system may grant another size; Draw scales camera rectangles
// meanwhile, and the next call tries again if the two still differ.
void Window::MatchScreen() {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (width == m_width && height == m_height) return;
    SDL_SetWindowSize(m_window, width, height);
    SDL_GL_GetDrawableSize(m_window, &m_width, &m_height);
    m_input->SetWindowSize(m_width, m_height);
}

void Window::Draw() {
    MatchScreen();
    // Once per frame, ahead of the cameras: m_world->Draw only filters the lists filled here.
    m_world->Collect();
    // glClear obeys the scissor box, so it must be off for the black to reach parts of the window
    // that no camera covers.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_width, m_height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    m_cameras.clear();
    for (render::Camera* camera : render::Camera::allCameras()) {
        if (m_cameras.size() < static_cast<size_t>(kCameraCapacity)) m_cameras.push_back(camera);
    }
    // By depth, cameras of equal depth in the order they were enabled; an insertion sort keeps that
    // order without the buffer a stable sort would allocate.
    for (size_t i = 1; i < m_cameras.size(); ++i) {
        // The strict comparison leaves equals in place: cameras A, B, C with depths 1, 0, 1 end as
        // B, A, C.
        for (size_t j = i; j > 0 && m_cameras[j]->depth() < m_cameras[j - 1]->depth(); --j) std::swap(m_cameras[j], m_cameras[j - 1]);
    }
    // Camera rectangles are in screen pixels; the drawable may differ while a resize settles.
    const float sx = static_cast<float>(m_width) / static_cast<float>(std::max(1, engine::Screen::width()));
    // With a screen 720 high and a drawable 1080 high, sy is 1.5 and a camera starting at y 360 is
    // drawn from 540. The floor of 1 prevents division by zero.
    const float sy = static_cast<float>(m_height) / static_cast<float>(std::max(1, engine::Screen::height()));
    glEnable(GL_SCISSOR_TEST);
    bool looseDrawn = false;
    bool first = true;
    for (const render::Camera* camera : m_cameras) {
        const engine::Rect pixels = camera->pixelRect();
        const GLint x = static_cast<GLint>(pixels.x * sx), y = static_cast<GLint>(pixels.y * sy);
        const GLsizei w = static_cast<GLsizei>(pixels.width * sx), h = static_cast<GLsizei>(pixels.height * sy);
        // Skipped before `first` is cleared, so a camera with no area does not count as something
        // the interface lies over.
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        // The viewport does not limit glClear; the scissor box keeps this camera's clear inside
        // its own rectangle.
        glScissor(x, y, w, h);
        const auto* toolkit = camera->gameObject()->GetComponent<ui::UICamera>();
        // The interface lies over what the cameras before it drew.
        const render::CameraClearFlags clear =
            toolkit != nullptr && !first ? render::CameraClearFlags::Depth : camera->clearFlags();
        first = false;
        switch (clear) {
            case render::CameraClearFlags::Skybox:
                glClearColor(kSky[0], kSky[1], kSky[2], 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case render::CameraClearFlags::SolidColor:
                glClearColor(kSolid[0], kSolid[1], kSolid[2], 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case render::CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            case render::CameraClearFlags::Nothing: break;
        }
        if (toolkit != nullptr) {
            // Items under no toolkit camera go with the first interface drawn, beneath the others.
            m_interface->Draw(*toolkit, !looseDrawn);
            looseDrawn = true;
        } else {
            m_world->Draw(*camera);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// After the swap the back buffer's contents are undefined, so ReadPixels and WriteScreenshot
// belong between Draw and this call.
void Window::Present() { SDL_GL_SwapWindow(m_window); }

void Window::PollEvents() {
    m_input->NewPoll();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            engine::Application::Quit(0);
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Taking the new size here and passing the same numbers to the screen means the next
            // MatchScreen finds no difference and does not resize the window back.
            SDL_GL_GetDrawableSize(m_window, &m_width, &m_height);
            m_input->SetWindowSize(m_width, m_height);
            engine::Screen::SetResolution(m_width, m_height, engine::Screen::fullScreen());
        } else {
            m_input->Feed(event);
        }
    }
}

void Window::ReadPixels(std::vector<uint8_t>& rgba) const {
    const size_t row = static_cast<size_t>(m_width) * 4;
    rgba.resize(row * static_cast<size_t>(m_height));
    // Rows must be packed without padding to match `row`: 101 pixels take 404 bytes, which an
    // alignment of 8 would stretch to 408.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads bottom up; pictures go top down.
    for (int y = 0; y < m_height / 2; ++y) {
        // Swaps rows from the outside in: with a height of 5, rows 0 and 4 then 1 and 3 trade
        // places, and row 2 stays.
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(m_height - 1 - y)));
    }
}

bool Window::WriteScreenshot(const std::string& file, std::string& error) const {
    std::vector<uint8_t> rgba;
    ReadPixels(rgba);
    const std::vector<uint8_t> png = engine::image::EncodePng(m_width, m_height, 4, rgba);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        error = fmt::format("cannot write the screenshot {0}", file);
        return false;
    }
    return true;
}

void Window::WritePendingCaptures() {
    const std::vector<engine::ScreenCapture::Capture>& captures = engine::ScreenCapture::Captures();
    // The counter is a position in the engine's list and moves on after a failure too, so a
    // capture that cannot be written is logged once rather than tried every frame.
    for (; m_capturesWritten < captures.size(); ++m_capturesWritten) {
        std::string error;
        if (!WriteScreenshot(captures[m_capturesWritten].filename, error)) engine::Debug::LogError(error);
    }
}

void Window::Attach() {
    if (m_attached) return;
    g_attached = this;
    m_attached = true;
    engine::FrameServices::Register(&Window::Pump);
}

void Window::Detach() {
    if (!m_attached) return;
    engine::FrameServices::Unregister(&Window::Pump);
    g_attached = nullptr;
    m_attached = false;
}

void Window::Pump() {
    Window* window = g_attached;
    if (window == nullptr) return;
    window->Draw();
    window->WritePendingCaptures();
    window->Present();
    window->PollEvents();
}

}  // namespace window
