// The shells' answers from the battle: critical zones count only for a shell that may hit their
// vehicle.
#include "src/bots/shell_services_link.h"

#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/raycast_hit.h"
#include "src/core/layer.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using Layer = Kroval::Constants::Layer;

class ShellServicesLinkTest : public kr_test::VehicleTest {
protected:
    // Puts the collider on a child of the root, so the layer that was struck and the layer of the
    // vehicle it belongs to can differ. Only the hit's collider is set.
    static physics::RaycastHit HitOn(std::string_view layer, std::string_view rootLayer) {
        engine::GameObject* root = engine::GameObject::Create("Root");
        root->SetLayer(engine::LayerMask::NameToLayer(rootLayer));
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->transform()->SetParent(root->transform());
        part->SetLayer(engine::LayerMask::NameToLayer(layer));
        physics::RaycastHit hit;
        hit.collider = part->AddComponent<physics::BoxCollider>();
        return hit;
    }
    // NameToLayer gives an index, while a mask needs that layer's bit: index 8 would give 256.
    static int Mask(std::string_view layer) { return 1 << engine::LayerMask::NameToLayer(layer); }

    ShellServicesLink link;
};

TEST_F(ShellServicesLinkTest, ACriticalZoneCountsOnlyWhenTheMaskHoldsItsRootsLayer) {
    const int mask = Mask(Layer::ENEMY) | Mask(Layer::DEFAULT);
    // The mask has no CRIT_ZONE bit, so this hit counts through its root's ENEMY layer.
    EXPECT_TRUE(link.CheckHit(mask, HitOn(Layer::CRIT_ZONE, Layer::ENEMY)));
    EXPECT_FALSE(link.CheckHit(mask, HitOn(Layer::CRIT_ZONE, Layer::FRIEND)));
    // Outside a critical zone the root's FRIEND layer does not matter; the part's own DEFAULT bit
    // is enough.
    EXPECT_TRUE(link.CheckHit(mask, HitOn(Layer::DEFAULT, Layer::FRIEND)));
}

}  // namespace
