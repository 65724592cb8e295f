#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/ShortcutExtensions.h"

namespace engine {
namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// Frames of exactly 0.1 s, so positions land on round numbers.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() { app.SetFrameDelta(0.1); }
    std::string At(const std::string& what) { return what + "@" + std::to_string(app.frameCount()); }

    Application app;
    GameObject* go = GameObject::Create("Mover");
    Transform* t = go->transform();
    std::vector<std::string> log;
};

TEST_F(TweenTest, MovesOnFrameBoundariesWithTheDefaultEase) {
    Tweener move = DOMove(t, Vector3(10, 0, 0), 1.0f);
    app.StepFrames(5);
    EXPECT_TRUE(Near(t->position(), Vector3(7.5f, 0, 0)));  // OutQuad at half
    EXPECT_TRUE(DOTween::IsTweening(t));
    app.StepFrames(5);
    EXPECT_TRUE(Near(t->position(), Vector3(10, 0, 0)));
    EXPECT_FALSE(move.IsActive());  // completed and killed
    EXPECT_FALSE(DOTween::IsTweening(t));

    // A local move is in the parent's space.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(100, 0, 0));
    GameObject* child = GameObject::Create("Child", parent);
    DOLocalMove(child->transform(), Vector3(1, 2, 3), 0.2f);
    app.StepFrames(2);
    EXPECT_TRUE(Near(child->transform()->position(), Vector3(101, 2, 3)));
    // Axis moves leave the other axes to whoever else moves them.
    DOMoveX(t, 0, 0.2f).SetEase(Ease::Linear);
    DOMoveY(t, 4, 0.2f).SetEase(Ease::Linear);
    app.StepFrames(1);
    EXPECT_TRUE(Near(t->position(), Vector3(5, 2, 0)));
}

TEST_F(TweenTest, DelayThenStartUpdateAndCompleteCallbacksOnTheirFrames) {
    int updates = 0;
    DOScale(t, 2.0f, 0.3f)  // 0.3f is a hair above 0.3 s: it still ends on the third frame
        .SetDelay(0.2f)
        .SetEase(Ease::Linear)
        .OnStart([&] { log.push_back(At("start")); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { log.push_back(At("complete")); });
    app.StepFrames(3);
    EXPECT_NEAR(t->localScale().x, 1.0f + 1.0f / 3.0f, 1e-5f);
    app.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start@2", "complete@5"}));
    EXPECT_EQ(updates, 4);  // frames 2 to 5
    EXPECT_FLOAT_EQ(t->localScale().y, 2.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // after each of 12 frames: 3 loops of 0.4 s
    };
    const Case cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}},
        {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2.25f, 2.5f, 2.75f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float x = 0;
        int steps = 0;
        Tweener tw = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.4f)
                         .SetEase(Ease::Linear)
                         .SetLoops(3, c.type)
                         .OnStepComplete([&] { ++steps; });
        for (float expected : c.values) {
            app.Step();
            EXPECT_NEAR(x, expected, 1e-5f);
        }
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(tw.IsActive());
    }
    float y = 0;
    Tweener endless =
        DOTween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.4f).SetLoops(-1, LoopType::Yoyo);
    app.StepFrames(100);
    EXPECT_TRUE(endless.IsPlaying());
    // Completing an endless tween ends it with its current loop (the 26th, on its way back).
    endless.Complete();
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
    Sequence inner =
        DOTween::Sequence().AppendInterval(0.1f).AppendCallback([&] { log.push_back(At("inner")); });
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(t, 10, 0.4f).SetEase(Ease::Linear))      // 0.0 - 0.4
                     .Join(DOScale(t, 3.0f, 0.2f).SetEase(Ease::Linear))      // 0.0 - 0.2
                     .AppendInterval(0.3f)                                    // 0.4 - 0.7
                     .AppendCallback([&] { log.push_back(At("appended")); })  // 0.7
                     .Append(DOMoveY(t, 5, 0.2f).SetEase(Ease::Linear))       // 0.7 - 0.9
                     .InsertCallback(0.25f, [&] { log.push_back(At("inserted")); })
                     .Insert(0.0f, inner)    // its callback at 0.1
                     .PrependInterval(0.1f)  // everything 0.1 later
                     .OnComplete([&] { log.push_back(At("done")); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    app.StepFrames(3);  // 0.3: x halfway, the scale done
    EXPECT_TRUE(Near(t->position(), Vector3(5, 0, 0)));
    EXPECT_FLOAT_EQ(t->localScale().x, 3.0f);
    app.StepFrames(3);
    // A tween in a sequence takes its start value when the sequence reaches it.
    t->SetPosition(Vector3(10, 1, 0));
    app.StepFrames(3);  // 0.9: y halfway from 1 to 5
    EXPECT_TRUE(Near(t->position(), Vector3(10, 3, 0)));
    app.StepFrames(2);
    EXPECT_TRUE(Near(t->position(), Vector3(10, 5, 0)));
    EXPECT_EQ(log, (std::vector<std::string>{"inner@2", "inserted@4", "appended@8", "done@10"}));
    EXPECT_FALSE(s.IsActive());
    // Sequences take an ease of their own; they are linear by default whatever the default
    // ease, so the parts keep their own timing.
    EXPECT_EQ(DOTween::Sequence().core()->ease.ease, Ease::Linear);
}

TEST_F(TweenTest, SequenceLoopsRewindTheirPartsOrPlayThemBack) {
    int calls = 0;
    Sequence restart = DOTween::Sequence()
                           .AppendCallback([&] { ++calls; })
                           .Append(DOMoveX(t, 4, 0.4f).SetEase(Ease::Linear))
                           .SetLoops(2, LoopType::Restart);
    app.StepFrames(5);  // second loop, 0.1 in: the move started over from its start value
    EXPECT_TRUE(Near(t->position(), Vector3(1, 0, 0)));
    EXPECT_EQ(calls, 2);
    app.StepFrames(3);
    EXPECT_TRUE(Near(t->position(), Vector3(4, 0, 0)));
    EXPECT_FALSE(restart.IsActive());

    Transform* other = GameObject::Create("Other")->transform();
    Sequence yoyo = DOTween::Sequence()
                        .Append(DOScale(other, 2.0f, 0.4f).SetEase(Ease::Linear))
                        .SetLoops(2, LoopType::Yoyo);
    app.StepFrames(6);  // 0.2 into the way back
    EXPECT_FLOAT_EQ(other->localScale().x, 1.5f);
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(other->localScale().x, 1.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleteByTargetAndById) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    DOMoveX(a, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("a done"); }).OnKill([&] {
        log.push_back("a killed");
    });
    DOMoveX(b, 10, 1.0f).OnComplete([&] { log.push_back("b done"); }).OnKill([&] {
        log.push_back("b killed");
    });
    app.StepFrames(2);
    EXPECT_EQ(DOKill(a), 1);
    EXPECT_EQ(DOKill(b, true), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a killed", "b done", "b killed"}));
    EXPECT_FLOAT_EQ(a->position().x, 2.0f);  // left where it was
    EXPECT_FLOAT_EQ(b->position().x, 10.0f);
    app.StepFrames(3);
    EXPECT_FLOAT_EQ(a->position().x, 2.0f);

    // By id: only the tagged ones, and a sequence answers for the targets of its parts.
    Sequence tagged = DOTween::Sequence().Append(DOScale(a, 2.0f, 1.0f)).SetId("textAnim");
    Tweener numbered = DOScale(b, 2.0f, 1.0f).SetId(go->GetInstanceID());
    Tweener other = DOScale(t, 2.0f, 1.0f).SetId("colorAnim");
    EXPECT_TRUE(DOTween::IsTweening(a));
    EXPECT_EQ(DOTween::Kill("textAnim"), 1);
    EXPECT_FALSE(DOTween::IsTweening(a));
    EXPECT_EQ(DOTween::Kill(go->GetInstanceID()), 1);
    EXPECT_FALSE(numbered.IsActive());
    EXPECT_TRUE(other.IsActive());
    // Killing a target kills the sequences that move it.
    Sequence holder = DOTween::Sequence().AppendInterval(0.1f).Append(DOMoveZ(b, 3, 1.0f));
    EXPECT_TRUE(DOTween::IsTweening(b));
    EXPECT_EQ(DOKill(b), 1);
    EXPECT_FALSE(holder.IsActive());
    EXPECT_EQ(DOTween::KillAll(), 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutBeingTouched) {
    GameObject* doomed = GameObject::Create("Doomed");
    Tweener move =
        DOMove(doomed->transform(), Vector3(5, 5, 5), 1.0f).OnComplete([&] { log.push_back("done"); });
    GameObject* part = GameObject::Create("Part");
    Sequence s = DOTween::Sequence()
                     .Append(DOScale(part->transform(), 2.0f, 0.3f))
                     .Append(DOMoveX(t, 1, 0.2f).SetEase(Ease::Linear))
                     .OnComplete([&] { log.push_back(At("sequence")); });
    float value = 0;
    GameObject* owner = GameObject::Create("Owner");
    Tweener linked =
        DOTween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetLink(owner);
    app.StepFrames(2);
    EXPECT_TRUE(DOTween::IsTweening(doomed->transform()));
    DestroyImmediate(doomed);  // freed now: a write through the tween would be a use after free
    DestroyImmediate(part);
    Destroy(owner);
    app.StepFrames(6);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_NEAR(value, 0.51f, 1e-5f);  // one more frame ran before the end-of-frame destroy
    // The sequence goes on with the parts whose objects still live.
    EXPECT_TRUE(Near(t->position(), Vector3(1, 0, 0)));
    EXPECT_EQ(log, (std::vector<std::string>{"sequence@5"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    Transform* scaled = GameObject::Create("Scaled")->transform();
    Transform* unscaled = GameObject::Create("Unscaled")->transform();
    DOMoveX(scaled, 10, 1.0f).SetEase(Ease::Linear);
    DOMoveX(unscaled, 10, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    app.SetTimeScale(0.5);
    app.StepFrames(5);
    EXPECT_NEAR(scaled->position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(unscaled->position().x, 5.0f, 1e-4f);
    app.SetTimeScale(0.0);
    app.StepFrames(2);
    EXPECT_NEAR(scaled->position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(unscaled->position().x, 7.0f, 1e-4f);
}

TEST_F(TweenTest, WholeNumbersFromRelativeAndControl) {
    int64_t shown = 200;
    std::vector<int64_t> steps;
    DOTween::To([&] { return shown; },
                [&](int64_t v) {
                    shown = v;
                    steps.push_back(v);
                },
                500, 0.4f)
        .SetEase(Ease::Linear);
    int coin = 0;
    DOTween::To([&] { return coin; }, [&](int v) { coin = v; }, 1, 0.4f).SetEase(Ease::Linear);
    app.StepFrames(2);
    EXPECT_EQ(coin, 0);  // 0.5 rounds to even
    app.StepFrames(2);
    EXPECT_EQ(steps, (std::vector<int64_t>{275, 350, 425, 500}));
    EXPECT_EQ(coin, 1);

    // From: the target jumps to the given value at once and plays back to where it was.
    t->SetPosition(Vector3(0, 0, 0));
    DOMoveX(t, 5, 0.2f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(t->position().x, 5.0f);
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(t->position().x, 0.0f);
    // Relative: the end is an offset from the start.
    DOMove(t, Vector3(1, 2, 0), 0.2f).SetRelative();
    t->SetPosition(Vector3(2, 0, 0));  // the start is read when the tween first updates
    app.StepFrames(2);
    EXPECT_TRUE(Near(t->position(), Vector3(3, 2, 0)));

    // Pause, play, goto, restart.
    float x = 0;
    Tweener tw = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetAutoKill(false);
    app.StepFrames(2);
    tw.Pause();
    app.StepFrames(3);
    EXPECT_NEAR(x, 0.2f, 1e-5f);
    tw.Goto(0.7f);
    EXPECT_NEAR(x, 0.7f, 1e-5f);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Play();
    app.StepFrames(5);
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_TRUE(tw.IsActive());  // kept by SetAutoKill(false)
    tw.Restart();
    EXPECT_FLOAT_EQ(x, 0.0f);
    app.StepFrames(1);
    EXPECT_NEAR(x, 0.1f, 1e-5f);
    tw.Kill();
}

TEST_F(TweenTest, RotationsTheShortWayBeyond360AndAdded) {
    t->SetEulerAngles(Vector3(0, 0, 350));
    DORotate(t, Vector3(0, 0, 10), 0.2f).SetEase(Ease::Linear);
    app.StepFrames(1);
    EXPECT_EQ(t->rotation(), Quaternion::Euler(0, 0, 0));  // through 0, not through 180

    Transform* spinner = GameObject::Create("Spinner")->transform();
    DOLocalRotate(spinner, Vector3(0, 0, 720), 0.4f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    app.StepFrames(1);
    EXPECT_EQ(spinner->localRotation(), Quaternion::Euler(0, 0, 180));
    app.StepFrames(3);

    // An endless incremental turn keeps going round.
    Transform* wheel = GameObject::Create("Wheel")->transform();
    DOLocalRotate(wheel, Vector3(0, 0, -360), 0.4f, RotateMode::FastBeyond360)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
    app.StepFrames(5);
    EXPECT_EQ(wheel->localRotation(), Quaternion::Euler(0, 0, -450));

    // A relative wobble about the local z axis, and adding about the object's own axes.
    Transform* arm = GameObject::Create("Arm")->transform();
    arm->SetLocalEulerAngles(Vector3(0, 0, 10));
    DOLocalRotate(arm, Vector3(0, 0, 5), 0.2f).SetRelative();
    Transform* tilted = GameObject::Create("Tilted")->transform();
    tilted->SetLocalEulerAngles(Vector3(90, 0, 0));
    DOLocalRotate(tilted, Vector3(0, 0, 90), 0.2f, RotateMode::LocalAxisAdd);
    // Look at a point the shortest way.
    Transform* looker = GameObject::Create("Looker")->transform();
    DOLookAt(looker, Vector3(10, 0, 0), 0.2f);
    app.StepFrames(2);
    EXPECT_EQ(arm->localRotation(), Quaternion::Euler(0, 0, 15));
    EXPECT_EQ(tilted->localRotation(), Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(Near(looker->forward(), Vector3(1, 0, 0)));
}

TEST_F(TweenTest, JumpsAndPaths) {
    DOJump(t, Vector3(4, 0, 0), 2.0f, 1, 0.4f).SetEase(Ease::Linear);
    Transform* twice = GameObject::Create("Twice")->transform();
    DOJump(twice, Vector3(4, 0, 0), 2.0f, 2, 0.4f).SetEase(Ease::Linear);
    app.StepFrames(1);
    EXPECT_TRUE(Near(twice->position(), Vector3(1, 2, 0)));  // top of the first jump
    app.StepFrames(1);
    EXPECT_TRUE(Near(t->position(), Vector3(2, 2, 0)));  // top of the only jump
    EXPECT_TRUE(Near(twice->position(), Vector3(2, 0, 0)));
    app.StepFrames(2);
    EXPECT_TRUE(Near(t->position(), Vector3(4, 0, 0)));

    // A path at constant speed, turning to face its way.
    Transform* walker = GameObject::Create("Walker")->transform();
    DOPath(walker, {Vector3(0, 0, 10), Vector3(10, 0, 10)}, 2.0f).SetEase(Ease::Linear).SetLookAt(0.01f);
    app.StepFrames(5);
    EXPECT_TRUE(Near(walker->position(), Vector3(0, 0, 5)));
    EXPECT_TRUE(Near(walker->forward(), Vector3(0, 0, 1)));
    app.StepFrames(10);
    EXPECT_TRUE(Near(walker->position(), Vector3(5, 0, 10)));
    EXPECT_TRUE(Near(walker->forward(), Vector3(1, 0, 0)));
    app.StepFrames(5);
    EXPECT_TRUE(Near(walker->position(), Vector3(10, 0, 10)));
    // A curved path passes through its points: halfway along a symmetric one is its middle.
    Transform* curved = GameObject::Create("Curved")->transform();
    DOPath(curved, {Vector3(0, 0, 10), Vector3(10, 0, 10)}, 2.0f, PathType::CatmullRom).SetEase(Ease::Linear);
    app.StepFrames(10);
    EXPECT_TRUE(Near(curved->position(), Vector3(0, 0, 10), 0.05f));
    app.StepFrames(10);
    EXPECT_TRUE(Near(curved->position(), Vector3(10, 0, 10)));
}

TEST_F(TweenTest, PunchesAndShakesComeBackToTheStart) {
    // Vibrato 10 over 0.4 s: four stretches, out, back by elasticity, out, home, each smaller.
    t->SetLocalPosition(Vector3(1, 1, 1));
    DOPunchPosition(t, Vector3(1, 0, 0), 0.4f, 10, 0.5f).SetEase(Ease::Linear);
    const float expected[] = {2.0f, 1.0f - 1.0f / 3.0f, 1.0f + 1.0f / 3.0f, 1.0f};
    for (float x : expected) {
        app.Step();
        EXPECT_NEAR(t->localPosition().x, x, 1e-5f);
    }
    EXPECT_TRUE(Near(t->localPosition(), Vector3(1, 1, 1)));
    DOPunchScale(t, Vector3(0.2f, 0.2f, 0.2f), 0.1f, 10, 1.0f).SetEase(Ease::Linear);
    app.SetFrameDelta(0.05);
    app.Step();
    EXPECT_TRUE(Near(t->localScale(), Vector3(1.2f, 1.2f, 1.2f)));
    app.Step();
    EXPECT_TRUE(Near(t->localScale(), Vector3::one));

    // A shake stays within its strength per axis, and the seed fixes its path.
    auto shake = [&](uint32_t seed) {
        DOTween::SetRandomSeed(seed);
        Transform* lock = GameObject::Create("Lock")->transform();
        DOShakePosition(lock, 0.75f, Vector3(10, 10, 0), 50, 90.0f).SetEase(Ease::Linear);
        std::vector<Vector3> path;
        for (int i = 0; i < 16; ++i) {
            app.Step();
            const Vector3 p = lock->localPosition();
            EXPECT_LE(std::abs(p.x), 10.0f + 1e-4f);
            EXPECT_LE(std::abs(p.y), 10.0f + 1e-4f);
            EXPECT_FLOAT_EQ(p.z, 0.0f);
            path.push_back(p);
        }
        EXPECT_TRUE(Near(path.back(), Vector3::zero));
        return path;
    };
    const auto first = shake(7);
    const auto again = shake(7);
    const auto other = shake(8);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(Near(first[i], again[i], 0.0f));
    EXPECT_FALSE(Near(first[3], other[3], 1e-3f));
}

// Stand-ins with the members the UI's canvas group, image and rect transform offer.
struct Group : Component {
    float a = 1.0f;
    float alpha() const { return a; }
    void SetAlpha(float v) { a = v; }
};
struct Picture : Component {
    Color c = Color::white;
    Color color() const { return c; }
    void SetColor(const Color& v) { c = v; }
};
struct Rect : Component {
    Vector2 p, size;
    Vector2 anchoredPosition() const { return p; }
    void SetAnchoredPosition(const Vector2& v) { p = v; }
    Vector2 sizeDelta() const { return size; }
    void SetSizeDelta(const Vector2& v) { size = v; }
};

TEST_F(TweenTest, FadesColoursAndAnchoredMovesOfUiElements) {
    auto* group = go->AddComponent<Group>();
    auto* picture = go->AddComponent<Picture>();
    auto* rect = go->AddComponent<Rect>();
    DOFade(group, 0.0f, 0.2f).SetEase(Ease::Linear);
    DOFade(picture, 0.5f, 0.2f).SetEase(Ease::Linear);
    DOColor(picture, Color(0, 0, 1, 1), 0.2f).SetEase(Ease::Linear);  // runs beside the fade
    DOAnchorPos(rect, Vector2(100, 50), 0.2f).SetEase(Ease::Linear);
    DOSizeDelta(rect, Vector2(0, 10), 0.2f).SetEase(Ease::Linear);
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(group->a, 0.5f);
    EXPECT_TRUE(Vector2(50, 25) == rect->p);
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(group->a, 0.0f);
    // The colour tween came last, so its alpha (1) wins over the fade's on the same frame.
    EXPECT_EQ(picture->c, Color(0, 0, 1, 1));
    EXPECT_TRUE(Vector2(0, 10) == rect->size);
    EXPECT_TRUE(DOTween::IsTweening(group) == false);

    DOFade(group, 1.0f, 1.0f);
    app.StepFrames(1);
    DestroyImmediate(group);
    app.StepFrames(2);  // ASan: no write into the freed component
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensMidUpdate) {
    float a = 0, b = 0, c = 0;
    Sequence s;
    s = DOTween::Sequence()
            .Append(DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.2f))
            .AppendCallback([&] {
                s.Kill();  // a sequence ending itself from its own callback
                DOTween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 0.1f).SetEase(Ease::Linear);
            })
            .Append(DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.2f));
    Tweener killer = DOVirtual::Float(0, 1, 1.0f, [&](float) {
        if (app.frameCount() == 3) DOTween::KillAll();
    });
    app.StepFrames(2);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);  // made during the update: starts with the next frame
    app.StepFrames(1);         // the killer kills everything, itself included
    EXPECT_FALSE(killer.IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

struct Waiter : Behaviour {};

Routine WaitForTween(Tween tween, std::vector<std::string>& log) {
    co_await tween.WaitForCompletion();
    log.push_back("resumed@" + std::to_string(Time::frameCount()));
}

TEST_F(TweenTest, RoutineWaitsForCompletionAndDelayedCall) {
    auto* waiter = go->AddComponent<Waiter>();
    waiter->StartCoroutine(WaitForTween(DOScale(t, 2.0f, 0.3f), log));
    DOVirtual::DelayedCall(0.2f, [&] { log.push_back(At("called")); });
    app.StepFrames(5);
    // The tween completes in frame 3's tween phase; the routine sees it in frame 4.
    EXPECT_EQ(log, (std::vector<std::string>{"called@2", "resumed@4"}));
}

TEST(TweenApplication, TweensGoWithTheirApplicationAndHookIntoTheNext) {
    float x = 0;
    {
        Application first;
        DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
        first.StepFrames(6);
        EXPECT_NEAR(x, 0.1f, 1e-4f);
    }
    Application second;
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    second.StepFrames(6);
    EXPECT_NEAR(x, 0.1f, 1e-4f);  // the first application's tween is gone
    DOTween::To([&] { return x; }, [&](float v) { x = v; }, 0.0f, 0.1f);
    second.StepFrames(6);
    EXPECT_FLOAT_EQ(x, 0.0f);
}

}  // namespace
}  // namespace engine
