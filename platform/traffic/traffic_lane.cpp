#include "platform/traffic/traffic_lane.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::traffic {

int TrafficLane::SegmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    return loop ? n : n - 1;
}

Vector3 TrafficLane::SegmentEnd(int segment) const {
    return points[static_cast<size_t>((segment + 1) % static_cast<int>(points.size()))];
}

float TrafficLane::length() const {
    float total = 0;
    for (int i = 0; i < SegmentCount(); ++i) total += Vector3::Distance(points[static_cast<size_t>(i)], SegmentEnd(i));
    return total;
}

float TrafficLane::Wrap(float distance) const {
    const float total = length();
    if (total <= 0) return 0;
    if (loop) {
        distance = std::fmod(distance, total);
        return distance < 0 ? distance + total : distance;
    }
    return std::clamp(distance, 0.0f, total);
}

Vector3 TrafficLane::PointAt(float distance) const {
    if (points.empty()) return {};
    distance = Wrap(distance);
    for (int i = 0; i < SegmentCount(); ++i) {
        const Vector3 a = points[static_cast<size_t>(i)], b = SegmentEnd(i);
        const float piece = Vector3::Distance(a, b);
        if (distance <= piece || i == SegmentCount() - 1) return piece > 0 ? Vector3::Lerp(a, b, distance / piece) : a;
        distance -= piece;
    }
    return points.back();
}

Vector3 TrafficLane::DirectionAt(float distance) const {
    if (SegmentCount() == 0) return Vector3::forward();
    distance = Wrap(distance);
    for (int i = 0; i < SegmentCount(); ++i) {
        const Vector3 a = points[static_cast<size_t>(i)], b = SegmentEnd(i);
        const float piece = Vector3::Distance(a, b);
        if (distance <= piece || i == SegmentCount() - 1) return (b - a).Normalized();
        distance -= piece;
    }
    return Vector3::forward();
}

float TrafficLane::Project(const Vector3& position) const {
    float best = 0, best_gap = std::numeric_limits<float>::max(), walked = 0;
    for (int i = 0; i < SegmentCount(); ++i) {
        const Vector3 a = points[static_cast<size_t>(i)], b = SegmentEnd(i);
        const Vector3 ab = b - a;
        const float piece = ab.Magnitude();
        const float t = piece > 0 ? std::clamp(Vector3::Dot(position - a, ab) / (piece * piece), 0.0f, 1.0f) : 0;
        const float gap = (a + ab * t - position).SqrMagnitude();
        if (gap < best_gap) {
            best_gap = gap;
            best = walked + t * piece;
        }
        walked += piece;
    }
    return best;
}

}  // namespace engine::traffic
