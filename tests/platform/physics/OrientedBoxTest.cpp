#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/physics/OrientedBox.h"

namespace engine {
namespace {

// An overlap test that shares nothing with the separating-axis one: two boxes interpenetrate
// exactly when a corner of one lies inside the other or an edge of one passes through the other.
bool SegmentThroughBox(const Vector3& p, const Vector3& q, const OrientedBox& box) {
    const Quaternion inv = Quaternion::Inverse(box.rotation.normalized());
    const Vector3 a = inv * (p - box.center), b = inv * (q - box.center);
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        const float h = std::fabs(box.halfExtents[i]);
        const float d = b[i] - a[i];
        if (std::fabs(d) < 1e-9f) {
            if (std::fabs(a[i]) > h) return false;
            continue;
        }
        float lo = (-h - a[i]) / d, hi = (h - a[i]) / d;
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        if (t0 > t1) return false;
    }
    return true;
}

bool BruteOverlap(const OrientedBox& a, const OrientedBox& b) {
    for (const auto& [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (int c = 0; c < 8; ++c) {
            if (y->Contains(x->Corner(c))) return true;
            for (int bit = 0; bit < 3; ++bit) {
                const int other = c ^ (1 << bit);
                if (other > c && SegmentThroughBox(x->Corner(c), x->Corner(other), *y)) return true;
            }
        }
    }
    return false;
}

OrientedBox Resized(OrientedBox b, float delta) {
    b.halfExtents = b.halfExtents + Vector3(delta, delta, delta);
    return b;
}

struct RandomBoxes {
    std::mt19937 rng{20240611};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    OrientedBox Next(float spread) {
        OrientedBox b;
        b.center = {Uniform(-spread, spread), Uniform(-spread, spread), Uniform(-spread, spread)};
        b.halfExtents = {Uniform(0.2f, 2), Uniform(0.2f, 2), Uniform(0.2f, 2)};
        b.rotation = Quaternion::Euler(Uniform(0, 360), Uniform(0, 360), Uniform(0, 360));
        return b;
    }
};

TEST(OrientedBox, OverlapAgreesWithCornersAndEdges) {
    RandomBoxes random;
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 3000; ++i) {
        const OrientedBox a = random.Next(3), b = random.Next(3);
        const bool surely = BruteOverlap(Resized(a, -1e-3f), b);
        const bool possibly = BruteOverlap(Resized(a, 1e-3f), b);
        if (surely != possibly) continue;  // too close to call
        ASSERT_EQ(OrientedBox::Overlaps(a, b), surely) << "pair " << i;
        (surely ? overlapping : apart)++;
    }
    EXPECT_GT(overlapping, 300);
    EXPECT_GT(apart, 300);
}

TEST(OrientedBox, SweepMeetsWhereSteppingFirstOverlaps) {
    RandomBoxes random;
    constexpr float kCoarse = 0.05f;
    constexpr float kStep = 0.005f;
    constexpr float kMax = 12;
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const OrientedBox a = random.Next(1), b = random.Next(6);
        // Aim roughly at the target so that about half the sweeps meet it.
        const Vector3 aim = (b.center - a.center).normalized();
        const Vector3 dir = (aim + Vector3(random.Uniform(-0.4f, 0.4f), random.Uniform(-0.4f, 0.4f),
                                           random.Uniform(-0.4f, 0.4f)))
                                .normalized();
        const auto hit = OrientedBox::Sweep(a, dir, kMax, b);
        if (BruteOverlap(Resized(a, 1e-3f), b)) {
            if (!BruteOverlap(Resized(a, -1e-3f), b)) continue;  // touching at the start: too close to call
            EXPECT_FALSE(hit.has_value()) << "pair " << i << " overlaps at the start";
            continue;
        }
        // Coarse steps to find an overlap, then fine ones back to where it began.
        const auto overlapsAt = [&](float t) {
            OrientedBox moved = a;
            moved.center = a.center + dir * t;
            return BruteOverlap(moved, b);
        };
        float first = -1;
        for (float t = 0; t <= kMax; t += kCoarse) {
            if (!overlapsAt(t)) continue;
            first = t;
            while (first - kStep >= 0 && overlapsAt(first - kStep)) first -= kStep;
            break;
        }
        if (first < 0) {
            // Either no meeting at all, or a graze too thin for the steps to see.
            if (hit) {
                OrientedBox moved = Resized(a, 2e-2f);
                moved.center = a.center + dir * hit->distance;
                EXPECT_TRUE(BruteOverlap(moved, b)) << "pair " << i;
            }
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << "pair " << i << " first overlaps at " << first;
        ++hits;
        EXPECT_LE(hit->distance, first + 1e-4f) << "pair " << i;
        EXPECT_GE(hit->distance, first - kStep - 1e-3f) << "pair " << i;
        // The contact lies on both surfaces and the normal opposes the motion.
        OrientedBox moved = Resized(a, 2e-3f);
        moved.center = a.center + dir * hit->distance;
        EXPECT_TRUE(moved.Contains(hit->point)) << "pair " << i;
        EXPECT_TRUE(Resized(b, 2e-3f).Contains(hit->point)) << "pair " << i;
        EXPECT_FALSE(Resized(b, -2e-3f).Contains(hit->point)) << "pair " << i;
        EXPECT_LE(Vector3::Dot(hit->normal, dir), 1e-4f) << "pair " << i;
        EXPECT_NEAR(hit->normal.magnitude(), 1, 1e-4f);
    }
    EXPECT_GT(hits, 100);
}

}  // namespace
}  // namespace engine
