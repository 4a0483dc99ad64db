#pragma once
// A ray through a Bullet world: the broadphase finds the candidates, boxes are met by Bullet's exact
// ray-box test and every other shape by Bullet's own per-object ray test (the general convex test is
// slow, and on large boxes such as a ground slab also stops short). A ray that starts inside a box
// does not hit that box. Hits go to the result callback as Bullet's own ray test would send them,
// with the normal in world space; the callback's needsCollision picks the objects.
//
// Shared by the world's queries and by the physics benchmark's Bullet-only baseline, which must cast
// its wheel rays by the same test.
#include <btBulletCollisionCommon.h>

namespace engine::bullet {

void WalkRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

}  // namespace engine::bullet
