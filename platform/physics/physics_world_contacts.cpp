/*
 * Turns the touches logged during a step into enter, stay and exit calls on behaviours.
 * SortContacts orders and joins the pairs and copies their points into m_points; it must run
 * before ReportContacts, which walks that sorted list side by side with m_lastPairs. Report tells
 * both sides of a pair through Deliver or DeliverTrigger. Handlers may take colliders out of the
 * world in mid-walk, so DropPairsOf blanks records in place. At the end the step's list becomes
 * m_lastPairs.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_bullet.h"
#include "platform/physics/rigidbody.h"

namespace physics {

namespace {

// A static collider, or a body asleep: Bullet runs no narrow phase between two of these. (Bullet
// marks kinematic bodies static too, so the owner tells.)
bool Resting(const btCollisionObject* object) {
    return object->getUserIndex() == kOwnerStaticCollider || !object->isActive();
}

}  // namespace

// A collider in a body is judged by the body's Bullet object, a lone one by its own static object.
// A blanked record, or a side without a Bullet object, counts as not resting.
bool PhysicsWorld::BothResting(const PairRecord& pair) const {
    if (pair.a == nullptr || pair.b == nullptr) return false;
    const btCollisionObject* objectA = pair.a->m_body ? pair.a->m_body->m_body.get() : pair.a->m_static.get();
    const btCollisionObject* objectB = pair.b->m_body ? pair.b->m_body->m_body.get() : pair.b->m_static.get();
    return objectA != nullptr && objectB != nullptr && Resting(objectA) && Resting(objectB);
}

// Merges this step's touches per collider pair, ordered by the pair's instance ids, so reports
// come in the same order run after run.
void PhysicsWorld::SortContacts() {
    for (PairRecord& record : m_pairs) {
        // Ids 9 and 4 become a = 4, b = 9. The velocity is of b relative to a, so the swap negates
        // it, and flipped remembers that this part's normals must turn too.
        if (record.a->GetInstanceID() > record.b->GetInstanceID()) {
            std::swap(record.a, record.b);
            record.relativeVelocity = record.relativeVelocity * -1.0f;
            record.flipped = true;
        }
        record.keyA = record.a->GetInstanceID();
        record.keyB = record.b->GetInstanceID();
    }
    // A total order (parts of one pair by where their points start), so the sort needs no buffer.
    std::sort(m_pairs.begin(), m_pairs.end(), [](const PairRecord& x, const PairRecord& y) {
        if (x.keyA != y.keyA) return x.keyA < y.keyA;
        return x.keyB != y.keyB ? x.keyB < y.keyB : x.firstPoint < y.firstPoint;
    });
    m_points.clear();
    // Never passes i, so merged records overwrite only entries already read. Parts of 2 and 3
    // points become one record of 5 consecutive points in m_points; its velocity and trigger flag
    // come from the part whose points start first.
    size_t out = 0;
    for (size_t i = 0; i < m_pairs.size();) {
        PairRecord merged = m_pairs[i];
        merged.firstPoint = static_cast<int>(m_points.size());
        merged.pointCount = 0;
        size_t j = i;
        for (; j < m_pairs.size() && m_pairs[j].keyA == merged.keyA && m_pairs[j].keyB == merged.keyB; ++j) {
            const PairRecord& part = m_pairs[j];
            for (int p = 0; p < part.pointCount; ++p) {
                ContactPoint contact = m_rawPoints[static_cast<size_t>(part.firstPoint + p)];
                // Parts of one pair may have been logged either way round, so each turns its own
                // normals.
                if (part.flipped) contact.normal = contact.normal * -1.0f;
                // Seen from `a`: the normal points from b towards a.
                contact.thisCollider = merged.a;
                contact.otherCollider = merged.b;
                m_points.push_back(contact);
                ++merged.pointCount;
            }
        }
        merged.flipped = false;
        m_pairs[out++] = merged;
        i = j;
    }
    m_pairs.resize(out);
}

void PhysicsWorld::ReportContacts() {
    // Pairs that slept through the step (no narrow phase ran) keep touching without reports.
    size_t last = 0;
    // Kept records are appended past this count, so the search stays within the sorted part. Both
    // lists are in key order, which is why last only moves forward.
    const size_t touching = m_pairs.size();
    for (const PairRecord& before : m_lastPairs) {
        while (last < touching && (m_pairs[last].keyA < before.keyA ||
                                   (m_pairs[last].keyA == before.keyA && m_pairs[last].keyB < before.keyB))) {
            ++last;
        }
        const bool found = last < touching && m_pairs[last].keyA == before.keyA && m_pairs[last].keyB == before.keyB;
        if (found || before.a == nullptr || before.b == nullptr) continue;
        // A missing pair with either side awake is not carried over, and so becomes an exit below.
        if (BothResting(before)) {
            PairRecord kept = before;
            kept.sleeping = true;
            kept.firstPoint = static_cast<int>(m_points.size());
            kept.pointCount = 0;
            m_pairs.push_back(kept);
        }
    }
    std::sort(m_pairs.begin(), m_pairs.end(), [](const PairRecord& x, const PairRecord& y) {
        return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
    });

    // While this is set, DropPairsOf erases nothing, so now and before stay valid indices when a
    // handler removes a collider.
    m_reporting = true;
    size_t now = 0;
    size_t before = 0;
    while (now < m_pairs.size() || before < m_lastPairs.size()) {
        // The smaller key goes first, and on a tie this step's record. With (1,2), (3,4) before
        // and (1,2), (2,5) now, the first stays, (2,5) enters and (3,4) exits.
        const bool takeNow = before >= m_lastPairs.size() ||
                             (now < m_pairs.size() && (m_pairs[now].keyA < m_lastPairs[before].keyA ||
                                                       (m_pairs[now].keyA == m_lastPairs[before].keyA &&
                                                        m_pairs[now].keyB <= m_lastPairs[before].keyB)));
        if (takeNow) {
            // A sleeping record was copied from m_lastPairs, so it finds its match here. A pair
            // that wakes still touching goes on with stay, not a second enter.
            const bool stays = before < m_lastPairs.size() && m_pairs[now].keyA == m_lastPairs[before].keyA &&
                               m_pairs[now].keyB == m_lastPairs[before].keyB;
            // A touch that sleeps goes on without reports.
            if (!m_pairs[now].sleeping && !(stays && BothResting(m_pairs[now]))) Report(m_pairs[now], stays ? kStay : kEnter);
            ++now;
            if (stays) ++before;
        } else {
            Report(m_lastPairs[before], kExit);
            ++before;
        }
    }
    m_reporting = false;

    // Colliders that left the world during the reports drop out of what is remembered.
    m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(),
                                 [](const PairRecord& record) { return record.a == nullptr || record.b == nullptr; }),
                  m_pairs.end());
    std::swap(m_pairs, m_lastPairs);
}

void PhysicsWorld::Report(const PairRecord& pair, int kind) {
    if (pair.trigger) {
        if (pair.a != nullptr && pair.b != nullptr) DeliverTrigger(*pair.a, *pair.b, kind);
        // The record lies in a list that DropPairsOf blanks, so this second test sees a collider
        // the first handler removed.
        if (pair.a != nullptr && pair.b != nullptr) DeliverTrigger(*pair.b, *pair.a, kind);
        return;
    }
    // An ending touch has no points: its range refers to the previous step's m_points, since
    // refilled.
    const std::span<const ContactPoint> points =
        kind == kExit ? std::span<const ContactPoint>()
                      : std::span<const ContactPoint>(m_points.data() + pair.firstPoint, static_cast<size_t>(pair.pointCount));
    if (pair.a != nullptr && pair.b != nullptr) {
        Collision collision;
        collision.collider = pair.b;
        collision.rigidbody = pair.b->m_body;
        collision.relativeVelocity = pair.relativeVelocity;
        collision.contacts = points;
        Deliver(*pair.a, collision, kind);
    }
    if (pair.a != nullptr && pair.b != nullptr) {
        // The same touch from b's side: a normal (0, 1, 0) becomes (0, -1, 0) and the colliders
        // trade places. The buffer is shared by all reports, so this view lasts only until the
        // next one refills it.
        m_flipped.clear();
        for (const ContactPoint& point : points) {
            ContactPoint flipped = point;
            flipped.normal = point.normal * -1.0f;
            flipped.thisCollider = point.otherCollider;
            flipped.otherCollider = point.thisCollider;
            m_flipped.push_back(flipped);
        }
        Collision collision;
        collision.collider = pair.a;
        collision.rigidbody = pair.a->m_body;
        collision.relativeVelocity = pair.relativeVelocity * -1.0f;
        collision.contacts = std::span<const ContactPoint>(m_flipped.data(), m_flipped.size());
        Deliver(*pair.b, collision, kind);
    }
}

void PhysicsWorld::Deliver(Collider& self, const Collision& collision, int kind) {
    engine::GameObject* own = self.gameObject();
    engine::GameObject* bodyObject = self.m_body != nullptr ? self.m_body->gameObject() : nullptr;
    auto call = [&](engine::Behaviour& behaviour) {
        switch (kind) {
            case kEnter: behaviour.OnCollisionEnter(collision); break;
            case kStay: behaviour.OnCollisionStay(collision); break;
            default: behaviour.OnCollisionExit(collision); break;
        }
    };
    self.m_ownHandlers.Call(own, call);
    // The body's object hears of it too, but not twice when the collider sits on that very object,
    // and not after a handler destroyed self.
    if (bodyObject != own && !self.IsDestroyed()) self.m_bodyHandlers.Call(bodyObject, call);
}

void PhysicsWorld::DeliverTrigger(Collider& self, Collider& other, int kind) {
    engine::GameObject* own = self.gameObject();
    engine::GameObject* bodyObject = self.m_body != nullptr ? self.m_body->gameObject() : nullptr;
    auto call = [&](engine::Behaviour& behaviour) {
        // Asked before each behaviour, because an earlier one may have destroyed the other
        // collider.
        if (other.IsDestroyed()) return;
        switch (kind) {
            case kEnter: behaviour.OnTriggerEnter(other); break;
            case kStay: behaviour.OnTriggerStay(other); break;
            default: behaviour.OnTriggerExit(other); break;
        }
    };
    self.m_ownHandlers.Call(own, call);
    if (bodyObject != own && !self.IsDestroyed()) self.m_bodyHandlers.Call(bodyObject, call);
}

void PhysicsWorld::DropPairsOf(const Collider& collider) {
    auto forget = [&](std::vector<PairRecord>& records) {
        for (PairRecord& record : records) {
            if (record.a == &collider || record.b == &collider) {
                // The keys stay, so the list keeps its order for the merge walk. Report skips a
                // blanked record, so a removed collider brings no exit call for either side.
                record.a = nullptr;
                record.b = nullptr;
            }
        }
    };
    forget(m_pairs);
    forget(m_lastPairs);
    if (!m_reporting) {
        auto gone = [](const PairRecord& record) { return record.a == nullptr; };
        m_lastPairs.erase(std::remove_if(m_lastPairs.begin(), m_lastPairs.end(), gone), m_lastPairs.end());
    }
    // Points are blanked, not erased, because the pair records address them by position.
    for (ContactPoint& point : m_points) {
        if (point.thisCollider == &collider || point.otherCollider == &collider) {
            point.thisCollider = nullptr;
            point.otherCollider = nullptr;
        }
    }
}

}  // namespace physics
