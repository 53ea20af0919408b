// Collision and trigger reports as behaviours receive them.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/layer_mask.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "tests/physics/physics_scene.h"

namespace {

using engine::Vector3;
using physics::Collider;
using physics::Collision;

// Writes every report it gets as "enter ground 4.4" (kind, the other object, relative speed).
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string> reports;
    std::vector<Collision> lastEnter;
    // Taken from enter reports only; stays and exits leave it as it is.
    size_t lastContacts = 0;
    bool destroySelfOnEnter = false;
    bool disableColliderOnEnter = false;

    void OnCollisionEnter(const Collision& collision) override {
        // Written down before the flags act, so the enter that switches a collider off is itself
        // still on record.
        Note("enter", collision);
        lastContacts = collision.contacts.size();
        if (destroySelfOnEnter) engine::Object::DestroyImmediate(gameObject());
        if (disableColliderOnEnter) gameObject()->GetComponent<physics::SphereCollider>()->SetEnabled(false);
    }
    void OnCollisionStay(const Collision& collision) override { Note("stay", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("exit", collision); }
    void OnTriggerEnter(Collider& other) override { reports.push_back("trigger enter " + other.gameObject()->name()); }
    void OnTriggerStay(Collider& other) override { reports.push_back("trigger stay " + other.gameObject()->name()); }
    void OnTriggerExit(Collider& other) override { reports.push_back("trigger exit " + other.gameObject()->name()); }

    // The reports with each run of stays folded into one, without its speed.
    std::vector<std::string> Folded() const {
        // Speeds differ slightly from stay to stay, so they are cut off before neighbours are
        // compared. For example "enter ground 4.4", "stay ground 0.2", "stay ground 0.0", "exit
        // ground 0.1" becomes "enter ground 4.4", "stay ground", "exit ground 0.1".
        std::vector<std::string> folded;
        for (const std::string& report : reports) {
            std::string entry = report;
            if (report.rfind("stay ", 0) == 0) entry = report.substr(0, report.rfind(' '));
            // The search for "stay" covers both "stay" and "trigger stay" entries. Repeated enters
            // or exits are kept, so a report that wrongly comes twice still shows in the folded
            // list.
            if (!folded.empty() && folded.back() == entry && entry.find("stay") != std::string::npos) continue;
            folded.push_back(entry);
        }
        return folded;
    }

private:
    void Note(const char* kind, const Collision& collision) {
        // The tests take these strings apart by position: "enter ground " is 13 characters long,
        // so the speed starts at index 13. A change of format or of the object's name has to be
        // followed there.
        reports.push_back(fmt::format("{0} {1} {2:.1f}", kind, collision.gameObject()->name(), collision.relativeVelocity.magnitude()));
    }
};

class ContactTest : public kr_test::PhysicsTest {
protected:
    void SetUp() override {
        // The top face is at y 0 and there is no rigidbody, so the ground never moves. It carries
        // a recorder as well, to show that the side without a body gets its reports too.
        ground = Box({0, -0.5f, 0}, {20, 1, 20});
        ground->SetName("ground");
        groundRecorder = ground->AddComponent<Recorder>();
    }

    // With radius 0.5 a ball lying on the ground has its centre at y 0.5, so the fall is the start
    // height less 0.5.
    engine::GameObject* Ball(Vector3 position, const char* name = "ball") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<physics::SphereCollider>()->SetRadius(0.5f);
        Body(object, 1.0f);
        return object;
    }

    engine::GameObject* ground = nullptr;
    Recorder* groundRecorder = nullptr;
};

TEST_F(ContactTest, EnterStayAndExitComeInOrderWithTheImpactSpeed) {
    engine::GameObject* ball = Ball({0, 1.5f, 0});  // 1 m fall: about 4.4 m/s at the touch
    auto* recorder = ball->AddComponent<Recorder>();
    // The fall of 1 m takes about 0.45 s, or 23 steps; the rest of the 0.8 s gives time for stays.
    Steps(40);
    ASSERT_FALSE(recorder->reports.empty());
    EXPECT_EQ(recorder->reports.front().substr(0, 12), "enter ground");
    const float impact = std::stof(recorder->reports.front().substr(13));
    EXPECT_NEAR(impact, 4.4f, 0.3f);
    EXPECT_GT(impact, physics::Physics::bounceThreshold());
    EXPECT_GE(recorder->lastContacts, 1u);
    EXPECT_EQ(groundRecorder->reports.front().substr(0, 10), "enter ball");

    ball->transform()->SetPosition({0, 5, 0});
    Steps(1);
    // The first and last entries are compared with themselves, since their speeds vary. What this
    // pins down is that there are just three: one enter, one run of stays, one exit.
    EXPECT_EQ(recorder->Folded(), (std::vector<std::string>{recorder->reports.front(), "stay ground", recorder->reports.back()}));
    EXPECT_EQ(recorder->reports.back().substr(0, 11), "exit ground");

    // Set down gently, the touch is below the bounce threshold.
    engine::GameObject* slow = Ball({3, 0.52f, 0}, "slow");
    auto* slowRecorder = slow->AddComponent<Recorder>();
    Steps(10);
    ASSERT_FALSE(slowRecorder->reports.empty());
    EXPECT_LT(std::stof(slowRecorder->reports.front().substr(13)), physics::Physics::bounceThreshold());
}

TEST_F(ContactTest, ASleepingTouchEndsWithoutAnExit) {
    engine::GameObject* crate = Box({0, 0.5f, 0}, {1, 1, 1});
    crate->SetName("crate");
    auto* body = Body(crate, 10.0f);
    auto* recorder = crate->AddComponent<Recorder>();
    // 6 s for the crate to settle and fall asleep. The assertion after it guards the rest, which
    // says nothing about sleep if the body is still awake.
    Steps(300);
    ASSERT_TRUE(body->IsSleeping());
    const size_t reports = recorder->reports.size();
    Steps(20);
    EXPECT_EQ(recorder->reports.size(), reports);  // asleep: no stays, and no exit
    EXPECT_EQ(recorder->Folded(), (std::vector<std::string>{recorder->reports.front(), "stay ground"}));
    crate->transform()->SetPosition({0, 3, 0});  // woken by the move, it leaves the ground
    Steps(1);
    EXPECT_EQ(recorder->reports.back().substr(0, 11), "exit ground");
}

TEST_F(ContactTest, BouncinessActsOnlyAboveTheThreshold) {
    physics::PhysicMaterial rubber;
    rubber.bounciness = 1.0f;
    // Maximum takes the larger bounciness of the two colliders, so the ground's own material
    // cannot damp the bounce.
    rubber.bounceCombine = physics::PhysicMaterialCombine::Maximum;
    engine::GameObject* fast = Ball({0, 5.5f, 0}, "fast");
    fast->GetComponent<physics::SphereCollider>()->SetMaterial(rubber);
    // This ball drops 0.05 m and lands at about 1 m/s, against 5 m and about 9.9 m/s for the fast
    // one.
    engine::GameObject* slow = Ball({5, 0.55f, 0}, "slow");
    slow->GetComponent<physics::SphereCollider>()->SetMaterial(rubber);
    float fastUp = 0.0f, slowUp = 0.0f;
    // The rebound comes somewhere within the run, so the highest upward speed is gathered step by
    // step. The fast ball lands after about 1 s, well inside the 1.6 s; falling speeds are
    // negative and cannot raise a peak that starts at 0.
    for (int i = 0; i < 80; ++i) {
        Steps(1);
        fastUp = std::max(fastUp, fast->GetComponent<physics::Rigidbody>()->velocity().y);
        slowUp = std::max(slowUp, slow->GetComponent<physics::Rigidbody>()->velocity().y);
    }
    EXPECT_GT(fastUp, 5.0f);
    EXPECT_LT(slowUp, 0.5f);
}

TEST_F(ContactTest, TriggersReportOverlapsAndPushNothing) {
    engine::GameObject* gate = Box({0, 3, 0}, {4, 1, 4});
    gate->SetName("gate");
    gate->GetComponent<physics::BoxCollider>()->SetIsTrigger(true);
    auto* gateRecorder = gate->AddComponent<Recorder>();
    engine::GameObject* ball = Ball({0, 5, 0});
    auto* recorder = ball->AddComponent<Recorder>();
    // The gate spans y 2.5 to 3.5. The ball enters after falling 1 m, is out below it after 3 m
    // and lands after 4.5 m, at about 0.96 s of the 1.2 s run.
    Steps(60);
    // The fourth entry is the landing, whose speed varies, so it is taken from the result itself;
    // the check fixes the number and order of the others around it.
    EXPECT_EQ(recorder->Folded(), (std::vector<std::string>{"trigger enter gate", "trigger stay gate", "trigger exit gate",
                                                            recorder->Folded()[3], "stay ground"}));
    EXPECT_EQ(gateRecorder->Folded(), (std::vector<std::string>{"trigger enter ball", "trigger stay ball", "trigger exit ball"}));
    EXPECT_LT(ball->transform()->position().y, 1.0f);  // fell through the gate onto the ground
}

TEST_F(ContactTest, KinematicBodiesReachTriggersButReportNoCollisionsWithoutADynamicSide) {
    engine::GameObject* zone = Box({0, 2, 0}, {2, 2, 2});
    zone->SetName("zone");
    zone->GetComponent<physics::BoxCollider>()->SetIsTrigger(true);
    engine::GameObject* carrier = Ball({-5, 0.4f, 0}, "carrier");  // sunk into the ground a little
    carrier->GetComponent<physics::Rigidbody>()->SetIsKinematic(true);
    auto* recorder = carrier->AddComponent<Recorder>();
    for (int i = 1; i <= 50; ++i) {
        // The carrier moves 0.2 m a step at y 1.5, its underside 1 m above the ground. It touches
        // the zone from x -1.5 to 1.5 and ends at x 5, so enter, stays and exit all fall within
        // the 50 steps.
        carrier->GetComponent<physics::Rigidbody>()->MovePosition({-5.0f + i * 0.2f, 1.5f, 0});
        Steps(1);
    }
    EXPECT_EQ(recorder->Folded(), (std::vector<std::string>{"trigger enter zone", "trigger stay zone", "trigger exit zone"}));
    // With a kinematic body on one side and none on the other, the ground must not hear of a
    // collision either.
    EXPECT_TRUE(groundRecorder->reports.empty());
}

TEST_F(ContactTest, ReportsReachTheBodysObjectAndStopAtIgnoredLayers) {
    engine::GameObject* root = engine::GameObject::Create("hull");
    root->transform()->SetPosition({0, 2, 0});
    engine::GameObject* part = Box({0, 1.6f, 0}, {1, 0.2f, 1});
    part->transform()->SetParent(root->transform());
    Body(root, 10.0f);
    // The recorder sits on the root, which has no collider. Only the child part touches the
    // ground, so the report must be passed up to the object that holds the body.
    auto* hullRecorder = root->AddComponent<Recorder>();
    Steps(40);
    ASSERT_FALSE(hullRecorder->reports.empty());
    EXPECT_EQ(hullRecorder->reports.front().substr(0, 12), "enter ground");

    const int parallel = engine::LayerMask::NameToLayer("ParallelWorld");
    physics::Physics::IgnoreLayerCollision(engine::LayerMask::NameToLayer("Default"), parallel);
    engine::GameObject* ghost = Ball({5, 1, 0}, "ghost");
    // The ground stays on the Default layer, so moving the ghost to the ignored layer is enough to
    // part them. The paired ball keeps its layer and is let through by the collider pair alone.
    ghost->SetLayer(parallel);
    engine::GameObject* paired = Ball({-5, 1, 0}, "paired");
    physics::Physics::IgnoreCollision(*paired->GetComponent<physics::SphereCollider>(), *ground->GetComponent<physics::BoxCollider>());
    Steps(40);
    // A ball that landed would rest at y 0.5; in 0.8 s of free fall it drops about 3 m, to around
    // y -2.
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_LT(paired->transform()->position().y, -1.0f);
}

// The reports find the behaviours an object has at each step: one added mid-touch hears the rest of
// it, one removed hears no more.
TEST_F(ContactTest, BehavioursAddedOrRemovedMidTouchAreHeardFromTheNextStep) {
    engine::GameObject* gate = Box({0, 3, 0}, {4, 4, 4});
    gate->SetName("gate");
    gate->GetComponent<physics::BoxCollider>()->SetIsTrigger(true);
    engine::GameObject* ball = Ball({0, 3, 0});
    // Without gravity the ball stays inside the gate, so the touch lasts until the test moves it
    // away.
    ball->GetComponent<physics::Rigidbody>()->SetUseGravity(false);
    auto* first = gate->AddComponent<Recorder>();
    Steps(2);
    auto* second = gate->AddComponent<Recorder>();
    Steps(2);
    // The first recorder must not be read after this, so the checks below use the second alone.
    engine::Object::DestroyImmediate(first);
    Steps(2);
    ball->transform()->SetPosition({0, 30, 0});
    Steps(2);
    EXPECT_EQ(second->Folded(), (std::vector<std::string>{"trigger stay ball", "trigger exit ball"}));
    // Two stays before the first recorder goes, two after it, and one exit when the ball is moved.
    // The last step adds nothing, and there is no enter because the touch began before this
    // recorder was added.
    EXPECT_EQ(second->reports.size(), 5u);
}

TEST_F(ContactTest, DestroyingOrDisablingInsideACallbackIsSafe) {
    engine::GameObject* doomed = Ball({0, 1, 0}, "doomed");
    doomed->AddComponent<Recorder>()->destroySelfOnEnter = true;
    engine::GameObject* shy = Ball({3, 1, 0}, "shy");
    auto* shyRecorder = shy->AddComponent<Recorder>();
    shyRecorder->disableColliderOnEnter = true;
    // Both balls land after about 16 steps, so most of this run happens with the one destroyed and
    // the other's collider off. The doomed object is not read again from here on.
    Steps(60);
    EXPECT_EQ(shyRecorder->reports.size(), 1u);  // no stay and no exit once the collider went
    EXPECT_LT(shy->transform()->position().y, -1.0f);  // it falls through the ground now
    Steps(5);
    // Beyond what the reports show, the engine must not have logged an error while it went on
    // stepping after the changes.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
