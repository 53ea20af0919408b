/*
 * Polls the key on each update and quits on the press, not while it is held.
 */
#include "src/core/quit_on_escape_or_back.h"

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/input.h"

KR_COMPONENT(QuitOnEscapeOrBack);

void QuitOnEscapeOrBack::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
}
