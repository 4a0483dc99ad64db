#include "platform/world/spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/transform.h"

namespace engine {

namespace {

// Cached samples per segment for projection; the exact curve refines the best of them.
constexpr int kSamplesPerSegment = 16;
// Golden-section steps of the refinement; each keeps 0.618 of the bracket.
constexpr int kRefineSteps = 40;

// The uniform Catmull-Rom segment from p1 to p2 and its derivative at t in [0, 1].
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return ((p1 * 2.0f) + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 CatmullRomDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t2)) *
           0.5f;
}

// The point of segment a-b nearest to p, as a fraction along it.
float NearestFraction(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length2 = ab.SqrMagnitude();
    if (length2 < 1e-12f) return 0;
    return std::clamp(Vector3::Dot(p - a, ab) / length2, 0.0f, 1.0f);
}

}  // namespace

void Spline::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    ++points_revision_;
}

Spline::Segment Spline::Locate(double percent) const {
    const int segments = SegmentCount();
    const double scaled = std::clamp(percent, 0.0, 1.0) * segments;
    const int i = std::min(static_cast<int>(scaled), segments - 1);
    const auto at = [&](int k) { return points_[static_cast<size_t>(k)]; };
    Segment s;
    s.p1 = at(i);
    s.p2 = at(i + 1);
    // Past the ends the curve mirrors its neighbour, so the end segments leave straight.
    s.p0 = i > 0 ? at(i - 1) : s.p1 * 2.0f - s.p2;
    s.p3 = i + 2 <= segments ? at(i + 2) : s.p2 * 2.0f - s.p1;
    s.t = static_cast<float>(scaled - i);
    return s;
}

Vector3 Spline::LocalPosition(double percent) const {
    if (points_.empty()) return {};
    if (SegmentCount() == 0) return points_.front();
    const Segment s = Locate(percent);
    return CatmullRom(s.p0, s.p1, s.p2, s.p3, s.t);
}

Vector3 Spline::LocalDerivative(double percent) const {
    if (SegmentCount() == 0) return {};
    const Segment s = Locate(percent);
    return CatmullRomDerivative(s.p0, s.p1, s.p2, s.p3, s.t);
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample sample;
    sample.percent = std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 1.0);
    sample.position = transform().TransformPoint(LocalPosition(sample.percent));
    const Vector3 direction = transform().TransformDirection(LocalDerivative(sample.percent)).Normalized();
    sample.forward = direction == Vector3::zero() ? transform().forward() : direction;
    return sample;
}

const std::vector<Vector3>& Spline::Samples() const {
    const uint64_t world_version = transform().WorldVersion();
    if (samples_built_ && samples_points_revision_ == points_revision_ && samples_world_version_ == world_version)
        return samples_;
    samples_.clear();
    const int count = std::max(1, SegmentCount() * kSamplesPerSegment);
    for (int k = 0; k <= count; ++k)
        samples_.push_back(transform().TransformPoint(LocalPosition(static_cast<double>(k) / count)));
    samples_built_ = true;
    samples_points_revision_ = points_revision_;
    samples_world_version_ = world_version;
    return samples_;
}

SplineSample Spline::Project(const Vector3& worldPoint, double from, double to) const {
    from = std::isnan(from) ? 0.0 : std::clamp(from, 0.0, 1.0);
    to = std::isnan(to) ? 1.0 : std::clamp(to, 0.0, 1.0);
    if (to < from) std::swap(from, to);
    if (SegmentCount() == 0 || from == to) return Evaluate(from);
    const std::vector<Vector3>& samples = Samples();
    const int count = static_cast<int>(samples.size()) - 1;

    // The nearest piece of the sampled polyline inside the range.
    const auto percent_of = [&](int k) { return static_cast<double>(k) / count; };
    double best_percent = from;
    float best_distance2 = std::numeric_limits<float>::infinity();
    const int first = std::max(0, static_cast<int>(std::floor(from * count)));
    const int last = std::min(count, static_cast<int>(std::ceil(to * count)));
    for (int k = first; k < last; ++k) {
        const float f = NearestFraction(worldPoint, samples[static_cast<size_t>(k)], samples[static_cast<size_t>(k + 1)]);
        const double p = std::clamp(percent_of(k) + f * (percent_of(k + 1) - percent_of(k)), from, to);
        const Vector3 on_polyline = Vector3::LerpUnclamped(samples[static_cast<size_t>(k)], samples[static_cast<size_t>(k + 1)], f);
        const float d2 = (on_polyline - worldPoint).SqrMagnitude();
        if (d2 < best_distance2) {
            best_distance2 = d2;
            best_percent = p;
        }
    }

    // Refine on the exact curve within one sample either side.
    const double step = 1.0 / count;
    double lo = std::max(from, best_percent - step), hi = std::min(to, best_percent + step);
    const auto distance2 = [&](double p) { return (Evaluate(p).position - worldPoint).SqrMagnitude(); };
    constexpr double kGolden = 0.6180339887498949;
    double a = hi - kGolden * (hi - lo), b = lo + kGolden * (hi - lo);
    float da = distance2(a), db = distance2(b);
    for (int i = 0; i < kRefineSteps; ++i) {
        if (da < db) {
            hi = b;
            b = a;
            db = da;
            a = hi - kGolden * (hi - lo);
            da = distance2(a);
        } else {
            lo = a;
            a = b;
            da = db;
            b = lo + kGolden * (hi - lo);
            db = distance2(b);
        }
    }
    const double refined = (lo + hi) * 0.5;
    return distance2(refined) < distance2(best_percent) ? Evaluate(refined) : Evaluate(best_percent);
}

}  // namespace engine
