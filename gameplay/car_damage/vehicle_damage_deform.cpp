// The deformation core: each contact moves the vertices near it along the force, weighted by a power
// of their distance, and pushes, loosens or breaks the loose parts within reach.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "gameplay/car_damage/detachable_part.h"
#include "gameplay/car_damage/shatter_part.h"
#include "gameplay/car_damage/wheel_damage.h"
#include "gameplay/damage/vehicle_damage.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"

namespace QuavGame::Ultilities {

namespace {

// At or below this length the direction becomes the zero vector instead of a division by almost
// nothing.
constexpr float kZeroForce = 0.00001f;
constexpr float kVertexWeightFloor = 0.001f;
// Ten times lower than the vertex floor, so a hit reaches loose parts somewhat farther away than
// it dents vertices.
constexpr float kPartWeightFloor = 0.0001f;

// The reach of one deformation and the shape of its fall-off: a vertex at squared distance s gets
// the weight u / s^k, and moves by at most c.
struct Reach {
    float d = 0, k = 0, u = 0, c = 0;

    // Every value grows with the force. A raw force of 4 gives d = (0.5 * 2)^1.5 = 1, k = 0.5, u =
    // 0.001 and c = 0.01; a force of 64 gives d = 8, k = 4, u = 0.008 and c = 0.08.
    explicit Reach(float rawForce) {
        d = std::pow(0.5f * std::sqrt(rawForce), 1.5f);
        k = 0.5f * d;
        u = 0.001f * d;
        c = 0.01f * d;
    }
    // At distance 0 this is infinite, so callers cap it with min. With a force of 4, a vertex 0.1
    // away has s = 0.01 and weight 0.001 / 0.1 = 0.01, just at the cap c.
    float Weight(float squaredDistance) const { return u / std::pow(squaredDistance, k); }
    // Beyond this squared distance the weight is at most `floor`, so the power need not be taken.
    float Within(float floor) const {
        // Avoids dividing by zero below.
        if (k <= 0) return 0;
        // Solves u / s^k = floor for s. With a force of 4 and floor 0.001 that is 1^2 = 1; the
        // small extra factor keeps rounding from dropping a vertex right at the edge.
        return std::pow(u / floor, 1 / k) * 1.0001f;
    }
};

// Calls move(vertex, weight) for each vertex whose weight is above the floor; true when any was.
template <class Move>
bool MoveWithin(std::vector<engine::Vector3>& vertices, const engine::Vector3& point, const Reach& reach, Move move) {
    const float within = reach.Within(kVertexWeightFloor);
    bool moved = false;
    for (engine::Vector3& v : vertices) {
        const float squared = (v - point).SqrMagnitude();
        // A cheap rejection for the many distant vertices; the exact weight test below still
        // decides.
        if (squared > within) continue;
        const float w = reach.Weight(squared);
        // Written as a negation so that a NaN weight is dropped too.
        if (!(w > kVertexWeightFloor)) continue;
        moved = true;
        move(v, w);
    }
    return moved;
}

void Loosen(DetachablePart& part, engine::Transform& holder, float effective) {
    // Hanging is tried first. With looseForce 10 and breakForce 25, an effective force of 30 still
    // hangs the panel; with looseForce -1, 30 takes it off at once and 20 does nothing.
    if (effective > part.looseForce && part.looseForce >= 0) {
        // The part may just have been moved by the hit, and Detach places the hinge from
        // initialPos, so this must come first.
        part.initialPos = holder.localPosition();
        part.Detach(true, false);
    } else if (effective > part.breakForce) {
        part.Detach(false, false);
    }
}

// A loose part within reach moves as a whole; a panel (or the panel it belongs to) loosens or breaks
// off, a wheel takes damage, and the car loses health.
void DisplacePart(VehicleDamage& car, engine::Transform* part, const Reach& reach, const engine::Vector3& point,
                  const engine::Vector3& force, float massFactor, float alignment, float effective) {
    if (!part) return;
    const float reachD = reach.d;
    const float w = reach.Weight((part->position() - point).SqrMagnitude());
    if (!(w > kPartWeightFloor)) return;
    const engine::Vector3 push = engine::Vector3::ClampMagnitude(force, reachD) * (massFactor * alignment);
    // The shift is at most d * u, far below what a vertex can move, since the whole part goes with
    // it.
    part->SetPosition(part->position() + push * std::min(reach.u, w));
    if (auto* panel = part->GetComponent<DetachablePart>()) {
        Loosen(*panel, *part, effective);
    } else if (engine::Transform* parent = part->parent()) {
        if (auto* owner = parent->GetComponent<DetachablePart>()) {
            if (owner->detached && owner->hinge) {
                owner->displacedAnchor +=
                    parent->InverseTransformDirection(push * std::min(0.005f * reachD, w)).Normalized();
            } else if (!owner->detached) {
                // The listed part is only a piece of the panel, so the panel's own transform is
                // passed for the hinge position.
                Loosen(*owner, *parent, effective);
            }
        }
    }
    // Wheel damage and health take the full effective force: distance decides whether a part is
    // hit, not how much it costs.
    if (auto* wheel = part->GetComponent<WheelDamage>()) wheel->ApplyDamage(effective);
    car.ApplyDamage(effective);
}

}  // namespace

// Edits the working vertices and raises the damaged flags without touching the meshes, so
// FinalizeDamage has to follow. The vectors come by value because the force may be clamped and the
// point replaced by the contact's.
void VehicleDamage::DamageApplication(engine::Vector3 damagePoint, engine::Vector3 damageForce, float damageForceLimit,
                                      engine::Vector3 surfaceNormal, const engine::ContactPoint* colPoint,
                                      bool useContactPoint) {
    // Speed 10 with factor 1 and strength 0.6 gives 4, provided the cap is at least 10. Zero or
    // negative results stop here, before Reach takes a root.
    const float rawForce = damageFactor * std::min(damageForce.Magnitude(), maxCollisionMagnitude) * (1 - strength);
    if (!(rawForce > 0)) return;
    const Reach reach(rawForce);
    const float length = damageForce.Magnitude();
    // Taken before the clamp below, which rebuilds the force from it.
    const engine::Vector3 direction = length > kZeroForce ? damageForce / length : engine::Vector3{};
    if (damageForce.SqrMagnitude() > damageForceLimit * damageForceLimit) damageForce = direction * damageForceLimit;

    float massFactor = 1;
    if (useContactPoint && colPoint) {
        damagePoint = colPoint->point;
        surfaceNormal = colPoint->normal;
        engine::Rigidbody* other = colPoint->otherCollider ? colPoint->otherCollider->attachedRigidbody() : nullptr;
        engine::Rigidbody* own = rb.get();
        // A lighter body does less: 300 against 1200 gives 0.25. A heavier one counts as 1, as
        // does an obstacle without a rigid body.
        if (other && own && own->mass() > 0) massFactor = std::clamp(other->mass() / own->mass(), 0.0f, 1.0f);
    }
    const engine::Vector3 toCar = (transform().position() - damagePoint).Normalized();
    // The first factor is 0 for a force across or against the normal; the second maps the angle to
    // the car's centre onto 0 to 1. A force along the normal but at right angles to the centre
    // gives 1 * 0.5 = 0.5.
    const float alignment = std::clamp(engine::Vector3::Dot(direction, surfaceNormal), 0.0f, 1.0f) *
                            (engine::Vector3::Dot(direction, toCar) + 1) * 0.5f;
    const float effective = massFactor * rawForce * alignment;
    const float shatterRadius = 0.1f * effective;

    // Lives outside the loop on purpose: a keeper set by one piece stays in force for the
    // following meshes until another ShatterPart replaces it, so the order of deformMeshes
    // matters.
    const engine::Transform* seamKeeper = nullptr;
    for (size_t i = 0; i < deformMeshes.size(); ++i) {
        engine::MeshFilter* holder = deformMeshes[i].get();
        if (!holder || !tempMeshes[i]) continue;
        const engine::Transform& axes = holder->transform();
        // Vertices are in the mesh's own axes, so point and force are converted before they are
        // compared.
        const engine::Vector3 p = axes.InverseTransformPoint(damagePoint);
        const engine::Vector3 g = engine::Vector3::ClampMagnitude(axes.InverseTransformDirection(damageForce), reach.d);
        if (auto* shatter = holder->GetComponent<ShatterPart>()) {
            seamKeeper = shatter->seamKeeper.get();
            // Both tests must pass. An effective force of 6 beats the default breakForce of 5 and
            // reaches pieces whose origin lies within 0.6 of the point.
            if (shatterRadius > (axes.position() - damagePoint).Magnitude() && effective > shatter->breakForce)
                shatter->Shatter();
        }
        if (!(g.SqrMagnitude() > 0 && strength < 1)) continue;
        const float scale = massFactor * alignment;
        const bool moved = MoveWithin(meshVertices[i].verts, p, reach, [&](engine::Vector3& v, float w) {
            engine::Vector3 projection;
            if (!seamlessDeform) {
                const engine::Vector3 s = seamKeeper ? seamKeeper->InverseTransformPoint(axes.TransformPoint(v)) : v;
                const float sq = s.SqrMagnitude();
                // Takes the share of the direction that lies along the vertex's offset s, to be
                // subtracted from the push. A vertex at the origin keeps a zero projection, which
                // avoids dividing by zero.
                if (sq >= std::numeric_limits<float>::min()) projection = s * (engine::Vector3::Dot(direction, s) / sq);
                // Noise sampled by position varies the subtracted part between neighbouring
                // vertices, so the dent looks uneven.
                if (usePerlinNoise) projection *= engine::Mathf::PerlinNoise(s.x * 100, s.y * 100) + 1;
            }
            v += (g - projection) * (scale * std::min(reach.c, w));
        });
        if (moved) damagedMeshes[i] = true;
    }

    for (size_t i = 0; i < deformColliders.size(); ++i) {
        engine::MeshCollider* collider = deformColliders[i].get();
        if (!collider || !tempCols[i]) continue;
        const engine::Transform& axes = collider->transform();
        const engine::Vector3 p = axes.InverseTransformPoint(damagePoint);
        const engine::Vector3 g =
            engine::Vector3::ClampMagnitude(axes.InverseTransformDirection(damageForce), reach.d) * alignment;
        if (!(g.SqrMagnitude() > 0 && strength < 1)) continue;
        if (MoveWithin(colVertices[i].verts, p, reach,
                       [&](engine::Vector3& v, float w) { v += g * (massFactor * std::min(reach.c, w)); }))
            damagedCols[i] = true;
    }

    if (!(damageForce.SqrMagnitude() > 0 && strength < 1)) return;
    for (const auto& part : displaceParts)
        DisplacePart(*this, part.get(), reach, damagePoint, damageForce, massFactor, alignment, effective);
}

void VehicleDamage::FinalizeDamage() {
    for (size_t i = 0; i < deformMeshes.size(); ++i) {
        if (!damagedMeshes[i]) continue;
        // The flag is raised only where a working mesh exists, so the pointer below needs no test.
        damagedMeshes[i] = false;
        engine::Mesh& mesh = *tempMeshes[i];
        mesh.SetVertices(meshVertices[i].verts);
        if (calculateNormals) mesh.RecalculateNormals();
        mesh.RecalculateBounds();
    }
    for (size_t i = 0; i < deformColliders.size(); ++i) {
        if (!damagedCols[i]) continue;
        damagedCols[i] = false;
        tempCols[i]->SetVertices(colVertices[i].verts);
        // Assigned again so that the collider takes up the changed vertices.
        if (engine::MeshCollider* collider = deformColliders[i].get()) collider->SetSharedMesh(tempCols[i]);
    }
}

}  // namespace QuavGame::Ultilities
