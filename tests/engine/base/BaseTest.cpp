/*
 * Tests the base helpers one by one: events, casts, curves, random numbers, maths, file writing
 * and the reading of written calls. Most tests run a table of inputs against expected results, and
 * the event tests let listeners append letters to a string so that the order of calls can be read
 * off. The Shape and Marker classes exist to give the cast many types and layouts to tell apart.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Cast.h"
#include "engine/base/ContentError.h"
#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Node.h"
#include "engine/base/Random.h"
#include "engine/base/WrittenCall.h"

namespace engine {
namespace {

struct Listener : Object {
    explicit Listener(char ownLetter) : letter(ownLetter) {}
    void Hear(std::string& heard) { heard += letter; }

    char letter;
};

// The string goes by reference through the listeners in turn, so the result spells out who was
// called and in what order.
std::string Raise(const Event<std::string&>& event) {
    std::string heard;
    event.Invoke(heard);
    return heard;
}

TEST(EventTest, DuplicatesRunTwiceAndRemovalTakesTheLast) {
    Listener a('a');
    Listener b('b');
    Event<std::string&> event;
    for (Listener* listener : {&a, &b, &a}) event.Add(listener, &Listener::Hear);
    EXPECT_EQ(Raise(event), "aba");
    // Of the two entries for a the later one goes; removing the first would have left "ba".
    event.Remove(&a, &Listener::Hear);
    EXPECT_EQ(Raise(event), "ab");
}

TEST(EventTest, ARaiseWalksItsSnapshotButSkipsTheDestroyed) {
    Listener leaving('l');
    Listener joining('j');
    auto dying = std::make_unique<Listener>('d');
    Event<std::string&> event;
    // This first listener changes the event in the middle of a raise. The raise still calls the
    // second entry of leaving, though it has just been removed, skips dying because its object is
    // gone, and leaves joining for the next raise. Hence "l" first and "j" second.
    event.Add(&leaving, [&](std::string&) {
        event.RemoveAll(&leaving);
        event.Add(&joining, &Listener::Hear);
        dying.reset();
    });
    event.Add(&leaving, &Listener::Hear);
    event.Add(dying.get(), &Listener::Hear);
    EXPECT_EQ(Raise(event), "l");
    EXPECT_EQ(Raise(event), "j");
    event.Remove(&joining, &Listener::Hear);
    // The entry of the destroyed listener was not removed by hand and must not count as a
    // listener.
    EXPECT_FALSE(event.HasListeners());
}

struct Shape {
    virtual ~Shape() = default;
};
struct Marker {
    virtual ~Marker() = default;
    // Gives Marker a data member besides its virtual table pointer.
    int mark = 0;
};
/// Classes of three layouts: the marker after the shape, before it, or not there at all.
template <int N>
struct After : Shape, Marker {
    // The length depends on N, so the classes differ in size as well as in type.
    std::array<char, N + 1> filler{};
};
template <int N>
struct Before : Marker, Shape {
    std::array<char, N + 1> filler{};
};
template <int N>
struct Bare : Shape {
    std::array<char, N + 1> filler{};
};

template <int... N>
void AddShapes(std::vector<std::unique_ptr<Shape>>& shapes, std::integer_sequence<int, N...>) {
    (shapes.push_back(std::make_unique<After<N>>()), ...);
    (shapes.push_back(std::make_unique<Before<N>>()), ...);
    (shapes.push_back(std::make_unique<Bare<N>>()), ...);
}

TEST(TypeCastTest, EachClassGetsTheLanguagesAnswerEveryTime) {
    // Enough classes that the table grows several times while it is asked.
    std::vector<std::unique_ptr<Shape>> shapes;
    // 24 numbers times three layouts make 72 classes.
    AddShapes(shapes, std::make_integer_sequence<int, 24>());
    // The second round asks again about classes that the first has already met, and the answers
    // must be the same.
    for (int round = 0; round < 2; ++round) {
        for (const auto& shape : shapes) {
            const Shape& whole = *shape;
            Marker* marker = As<Marker>(shape.get());
            // Compares addresses as well as success: in After the marker lies behind the shape, so
            // the pointer has to be shifted, while Bare has no marker and must give null.
            ASSERT_EQ(marker, dynamic_cast<Marker*>(shape.get())) << typeid(whole).name();
            if (!marker) continue;
            EXPECT_EQ(As<Shape>(marker), shape.get());
            // Among the 72 classes this cast succeeds for Before<5> alone and must give null for
            // the others.
            EXPECT_EQ(As<const Before<5>>(static_cast<const Marker*>(marker)), dynamic_cast<Before<5>*>(marker));
        }
    }
    EXPECT_EQ(As<Marker>(static_cast<Shape*>(nullptr)), nullptr);
}

TEST(CurveTest, ClampsItsInputButNotItsOutput) {
    const struct {
        const char* keys;
        float time;
        float value;
    } cases[] = {
        {"[]", 0.5f, 0},
        {"[[0, 1], [2, 3], [3, 0]]", 0.5f, 1.5f},
        {"[[0, 1], [2, 3]]", -1, 1},
        {"[[0, 1], [2, 3]]", INFINITY, 3},
        {"[[0, 1], [2, 3]]", NAN, 1},
        {"{smooth: [[0, 0], [1, 1]]}", 0.25f, 0.15625f},
        {"[[0, 0, 0, 8], [1, 1, 0, 0]]", 0.5f, 1.5f},
    };
    for (const auto& [keys, time, value] : cases) {
        EXPECT_FLOAT_EQ(Curve::FromContent(Node::ParseYaml(keys, "curve")).Evaluate(time), value) << keys;
    }
}

TEST(RandomTest, FloatRangesAreClosedAndIntegerRangesHalfOpen) {
    RandomStream stream(7);
    // Sets the next three draws. A draw of 1 gives the upper end of a float range but the last
    // whole number below the end of an integer range, so 4 and not 5.
    stream.Foretell({1, 1, 0});
    EXPECT_EQ(stream.Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(stream.Range(2, 5), 4);
    EXPECT_EQ(stream.Range(2, 5), 2);
    std::array<int, 3> counts{};
    // About 1000 draws should fall on each number, and at() throws if one lands outside 0 to 2.
    for (int i = 0; i < 3000; ++i) ++counts.at(stream.Range(0, 3));
    EXPECT_THAT(counts, ::testing::Each(::testing::Gt(900)));
}

TEST(MathTest, EulerAnglesSurviveTheRoundTripAndSmoothingNeverOvershoots) {
    for (const Vec3& angles : {Vec3(0, 180, 0), Vec3(0, 0, 270), Vec3(20, 130, 300)}) {
        EXPECT_LT(glm::distance(EulerFromRotation(RotationFromEuler(angles)), angles), 1e-3f);
    }
    float position = 0;
    // At 500 units a second the first frame alone would cover 8.3 of the 10 units and the second
    // would shoot past, so the smoothing has to rein the speed in.
    float velocity = 500;
    for (int frame = 0; frame < 120; ++frame) {
        position = SmoothDamp(position, 10, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3f);
}

TEST(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "saves/slot";
    WriteFileAtomically(file, "old");
    // Writes to /dev/full fail for lack of space. The link stands where the temporary file goes,
    // so the second write fails before it can touch the old file. It is made after the first
    // write, which has to succeed and creates the saves folder.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "saves/slot.tmp");
    EXPECT_THROW(WriteFileAtomically(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(WrittenCallTest, ReadsEachFormOfACallAndFailsOnOneLeftOpen) {
    const struct {
        const char* text;
        bool allowsAssignment;
        const char* target;
        const char* member;
        bool assigns;
        /// -1 for no parentheses.
        int arguments;
    } cases[] = {
        {"Hit", true, ".", "Hit", false, -1},
        {" Avatar/Sprite.Play(Run, 2) ", false, "Avatar/Sprite", "Play", false, 2},
        {".Open()", true, "", "Open", false, 0},
        {"Door.locked = true", true, "Door", "locked", true, 1},
    };
    for (const auto& [text, allowsAssignment, target, member, assigns, arguments] : cases) {
        // The single quotes make YAML read the text as one string, whatever brackets, commas or
        // equals signs it holds.
        const Node line = Node::ParseYaml(fmt::format("'{}'", text), "calls");
        const WrittenCall call = WrittenCall::Read(line, allowsAssignment, allowsAssignment ? "." : "");
        EXPECT_EQ(call.target, target) << text;
        EXPECT_EQ(call.member, member) << text;
        EXPECT_EQ(call.assigns, assigns) << text;
        // A call with empty parentheses has an argument list of length 0, which is not the same as
        // having no list at all.
        EXPECT_EQ(call.arguments ? static_cast<int>(call.arguments.Items().size()) : -1, arguments) << text;
    }
    for (const char* text : {"Hit(2", "Door.locked = 1, 2"}) {
        EXPECT_THROW(WrittenCall::Read(Node::ParseYaml(fmt::format("'{}'", text), "calls"), true, "."), ContentError)
            << text;
    }
}

} // namespace
} // namespace engine
