/*
 * Checks a component that makes the camera on its own object match another camera. Set takes the
 * source, finds the camera beside it and copies position, rotation, field of view and projection
 * kind; without such a camera it logs an error and returns.
 */
#include "src/core/easy_camera.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

using EasyCameraTest = kr_test::EngineTest;

TEST_F(EasyCameraTest, CopiesWhatTheSourceCameraSees) {
    auto* source = engine::GameObject::Create("Source")->AddComponent<render::Camera>();
    source->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    source->transform()->SetRotation(engine::Quaternion::Euler(10.0f, 20.0f, 0.0f));
    source->SetFieldOfView(35.0f);
    source->SetOrthographic(true);
    engine::GameObject* copy = engine::GameObject::Create("Copy");
    // The camera has to be on the object before Set is called, because Set works on the one it
    // finds there.
    auto* own = copy->AddComponent<render::Camera>();
    copy->AddComponent<EasyCamera>()->Set(source);
    EXPECT_EQ(own->transform()->position(), source->transform()->position());
    EXPECT_EQ(own->transform()->rotation(), source->transform()->rotation());
    EXPECT_FLOAT_EQ(own->fieldOfView(), 35.0f);
    EXPECT_TRUE(own->orthographic());
}

TEST_F(EasyCameraTest, WithoutACameraOnItsObjectItOnlySaysSo) {
    auto* source = engine::GameObject::Create("Source")->AddComponent<render::Camera>();
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<EasyCamera>()->Set(source);
    // The message starts with the object's name, so the misplaced component can be found.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bare doesn't contain Camera component!"));
    EXPECT_EQ(bare->transform()->position(), engine::Vector3::zero());
}

}  // namespace
