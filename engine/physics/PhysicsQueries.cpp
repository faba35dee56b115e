// Ray, line and point queries of PhysicsWorld.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// The fixture's user data carries the Collider2D pointer as an integer. MakeHit reads through the
// result, so every fixture a query meets must have it set.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

RaycastHit2D MakeHit(Collider2D* collider, Vector2 point, Vector2 normal, float distance, float fraction) {
  RaycastHit2D hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.fraction = fraction;
  hit.collider = collider;
  hit.rigidbody = collider->AttachedRigidbody();
  hit.object = &collider->Object();
  hit.tag = collider->Tag();
  return hit;
}

// Compares only the first `count` hits, the ones found under the origin, so the scan doesn't grow
// with the hits the ray itself adds.
bool AlreadyHit(const std::vector<RaycastHit2D>& hits, std::size_t count, const Collider2D* collider) {
  for (std::size_t i = 0; i < count; ++i)
    if (hits[i].collider == collider) return true;
  return false;
}

// Every fixture the query box touches whose shape contains the point.
class PointQuery : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, Vector2 normal, std::vector<RaycastHit2D>& hits)
      : _point(point), _normal(normal), _hits(hits) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // The box query works on bounding boxes and can report a fixture whose shape misses the point,
    // hence the exact test.
    if (fixture->TestPoint(_point)) _hits.push_back(MakeHit(ColliderOf(fixture), {_point.x, _point.y}, _normal, 0, 0));
    // True asks for the next fixture; false would end the query at the first one.
    return true;
  }

 private:
  b2Vec2 _point;
  Vector2 _normal;
  std::vector<RaycastHit2D>& _hits;
};

// Box2D reports ray hits in no particular order; `closestOnly` clips the ray at each hit
// so the last one reported is the nearest.
class RayQuery : public b2RayCastCallback {
 public:
  RayQuery(Vector2 origin, bool closestOnly, std::size_t under, std::vector<RaycastHit2D>& hits)
      : _origin(origin), _closestOnly(closestOnly), _under(under), _hits(hits) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* collider = ColliderOf(fixture);
    // To Box2D, -1 means ignore this fixture and go on with the ray as it is.
    if (AlreadyHit(_hits, _under, collider)) return -1;  // already reported under the origin
    const Vector2 p{point.x, point.y};
    RaycastHit2D hit = MakeHit(collider, p, {normal.x, normal.y}, Vector2::Distance(_origin, p), fraction);
    if (_closestOnly) {
      _closest = hit;
      // Clips the ray here: after a hit at 0.6 a fixture at 0.3 can still be reported and replaces
      // it, while one at 0.8 no longer counts.
      return fraction;
    }
    _hits.push_back(hit);
    // 1 leaves the ray at its full length, so farther fixtures are reported too.
    return 1;
  }
  const RaycastHit2D& Closest() const { return _closest; }

 private:
  Vector2 _origin;
  bool _closestOnly;
  std::size_t _under;
  std::vector<RaycastHit2D>& _hits;
  RaycastHit2D _closest;
};

// NaN needs its own test because `NaN <= 0` is false. Infinity is not a point cast; the callers
// cut it to kUnlimitedDistance.
bool IsPointCast(Vector2 direction, float distance) {
  return distance <= 0 || std::isnan(distance) || (direction.x == 0 && direction.y == 0);
}

}  // namespace

void PhysicsWorld::CollectUnder(Vector2 point, Vector2 rayDirection, std::vector<RaycastHit2D>& hits) {
  constexpr float kSlop = 1e-4f;
  b2AABB box;
  box.lowerBound.Set(point.x - kSlop, point.y - kSlop);
  box.upperBound.Set(point.x + kSlop, point.y + kSlop);
  // There is no surface crossing under the origin, so the normal faces back along the ray: a cast
  // towards (1, 0) gives (-1, 0).
  PointQuery query(b2Vec2(point.x, point.y), -rayDirection, hits);
  _world.QueryAABB(&query, box);
}

// The colliders under the origin come first, at distance 0, followed by those the ray enters,
// nearest first.
int PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits) {
  SyncTransforms();
  hits.clear();
  const Vector2 unit = direction.Normalized();
  CollectUnder(origin, unit, hits);
  if (!IsPointCast(unit, distance)) {
    // An infinite length would make the end point NaN wherever `unit` has a zero component.
    // Fractions refer to the cut length: with no limit, a hit 5 units away has fraction 5 / 10000
    // = 0.0005.
    const float length = std::min(distance, kUnlimitedDistance);
    const std::size_t under = hits.size();
    RayQuery query(origin, false, under, hits);
    const Vector2 end = origin + unit * length;
    _world.RayCast(&query, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    // Sorts only what the ray added; the entries before `under` are already at distance 0. Equal
    // distances keep the order Box2D reported them in.
    std::stable_sort(hits.begin() + static_cast<std::ptrdiff_t>(under), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  }
  return static_cast<int>(hits.size());
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
  std::vector<RaycastHit2D> hits;
  RaycastAll(origin, direction, distance, hits);
  return hits;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance) {
  SyncTransforms();
  // Keeps its capacity from call to call, so repeated casts on a thread needn't allocate.
  thread_local std::vector<RaycastHit2D> under;
  under.clear();
  const Vector2 unit = direction.Normalized();
  CollectUnder(origin, unit, under);
  // Nothing can be nearer than distance 0, so the ray is skipped. Of several colliders under the
  // origin, the first one the box query reported wins.
  if (!under.empty()) return under.front();
  if (IsPointCast(unit, distance)) return {};
  const float length = std::min(distance, kUnlimitedDistance);
  // `under` is empty here, so there is nothing to leave out, and a closest-only query adds nothing
  // to it.
  RayQuery query(origin, true, 0, under);
  const Vector2 end = origin + unit * length;
  _world.RayCast(&query, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
  // Still a default hit, false as a bool, when the ray met nothing.
  return query.Closest();
}

// The segment's length becomes the cast's distance: (1, 1) to (4, 5) gives d = (3, 4) and distance
// 5. Equal ends give 0, which asks for the colliders under `start`.
int PhysicsWorld::LinecastAll(Vector2 start, Vector2 end, std::vector<RaycastHit2D>& hits) {
  const Vector2 d = end - start;
  return RaycastAll(start, d, d.Magnitude(), hits);
}

std::vector<RaycastHit2D> PhysicsWorld::LinecastAll(Vector2 start, Vector2 end) {
  std::vector<RaycastHit2D> hits;
  LinecastAll(start, end, hits);
  return hits;
}

RaycastHit2D PhysicsWorld::Linecast(Vector2 start, Vector2 end) {
  const Vector2 d = end - start;
  return Raycast(start, d, d.Magnitude());
}

// With no ray there is no direction to face, so the zero vector passed on leaves the hits' normals
// zero.
int PhysicsWorld::OverlapPointAll(Vector2 point, std::vector<RaycastHit2D>& hits) {
  SyncTransforms();
  hits.clear();
  CollectUnder(point, {}, hits);
  return static_cast<int>(hits.size());
}

// Distance 0 makes Raycast stop after the colliders under the point, before any ray is cast.
Collider2D* PhysicsWorld::OverlapPoint(Vector2 point) { return Raycast(point, {}, 0).collider; }

}  // namespace Engine
