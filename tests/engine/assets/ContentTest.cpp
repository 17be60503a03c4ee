/*
 * Tests how content files become assets and scene objects: shared identity, templates and
 * parameters, references between objects, wired events, and the messages for faulty content. Snack
 * and Kiosk give the loader one asset and one component with the kinds of field it has to fill.
 * The fixture writes food.yaml before a test starts the engine, and tests add their own files on
 * top. Faults are collected as logged errors, which TakeErrors hands over for checking.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Template.h"
#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneEvent.h"
#include "engine/types/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A list in content joins its values into one number: [Sour, Hot] becomes 2 + 1024 = 1026.
enum class Flavour { None = -1, Sweet = 1, Sour = 2, Hot = 1024 };

struct Snack : Asset {
    static void Describe(Type<Snack>& type) {
        type.Field("price", &Snack::price).Field("sides", &Snack::sides).Field("flavour", &Snack::flavour);
        type.Method("SetPrice", [](Snack& snack, int newPrice) { snack.price = newPrice; });
    }

    int price = 0;
    std::vector<Ref<Snack>> sides;
    Flavour flavour = Flavour::None;
};
REGISTER_TYPE(Snack);

// A plain record without an identity of its own. Kiosk holds it both by value and through a
// pointer, and a duplicated Kiosk needs its own in both cases.
struct Shelf {
    static void Describe(Type<Shelf>& type) { type.Field("spot", &Shelf::spot).Field("snack", &Shelf::snack); }

    Ref<SceneObject> spot;
    Ref<Snack> snack;
};

// Say is registered twice, and the argument decides: 3 goes to the number version and adds <3>,
// while text is added as it is. Greet takes a reference, so a call without an object must be
// stopped before it gets there. Sell raises the Kiosk's own event, which lets a test wire an event
// back to itself.
struct Kiosk : Component {
    static void Describe(Type<Kiosk>& type) {
        type.Field("label", &Kiosk::label)
            .Field("partner", &Kiosk::partner)
            .Field("shelves", &Kiosk::shelves)
            .Field("window", &Kiosk::window)
            .Field("onSale", &Kiosk::onSale)
            .Method("Say", [](Kiosk& self, int number) { self.label += fmt::format("<{}>", number); })
            .Method("Say", [](Kiosk& self, std::string_view text) { self.label += text; })
            .Method("Sell", [](Kiosk& self) { self.onSale.Invoke(self, 1); })
            .Method("Greet", [](Kiosk& self, Kiosk& other, float price) {
                self.label += fmt::format("{} {}", other.Name(), price);
            });
    }

    std::string label;
    Ref<Kiosk> partner;
    std::vector<Shelf> shelves;
    std::shared_ptr<Shelf> window;
    SceneEventOf<Ref<Component>, float> onSale;
};
REGISTER_TYPE(Kiosk);

// Registered but named in no content, so that the check has a class to report as unplaced.
struct ForgottenKiosk : Kiosk {};
REGISTER_TYPE(ForgottenKiosk, Kiosk);

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        // Fries and Burger name each other, which is allowed because they refer by name. Double
        // takes over Burger's list and adds to it.
        Write("food.yaml", R"(
            defaults: {type: Snack, price: 2}
            assets:
              Fries: {sides: [Burger]}
              Burger: {price: 5, sides: [Fries, ~, {name: Pickle, flavour: [Sour, Hot]}]}
              Double: {extends: Burger, sides: !append [Burger]})");
    }
};

TEST_F(ContentTest, AssetsShareOneIdentityAndMayNameEachOther) {
    StartEngine();
    const auto burger = Assets::Load<Snack>("food/Burger");
    const auto fries = Assets::Load<Snack>("food/Fries");
    EXPECT_EQ(fries->price, 2);
    EXPECT_THAT(fries->sides, ElementsAre(burger));
    // Burger's three sides come first, then the appended Burger. The inherited Pickle is the same
    // object as Burger's, not a second one.
    EXPECT_THAT(Assets::Load<Snack>("food/Double")->sides, ElementsAre(fries, nullptr, burger->sides[2], burger));
    EXPECT_EQ(burger->sides[2]->Name(), "Pickle");
    EXPECT_EQ(static_cast<int>(burger->sides[2]->flavour), 1026);
    EXPECT_EQ(EnumName(fries->flavour), "None");

    // The copy has its own price but shares the assets it refers to.
    const auto copy = Assets::Copy(*burger);
    copy->price = 9;
    EXPECT_EQ(copy->Name(), "Burger");
    EXPECT_EQ(copy->sides[0], fries);
    EXPECT_EQ(burger->price, 5);
}

TEST_F(ContentTest, AFileOfAssetsIsStampedOutUnderAnotherName) {
    Write("shared/menu.yaml", R"(
        abstract: true
        params: {Shop: ~, Price: 1}
        defaults: {type: Snack}
        assets:
          $(Shop)Bun: {price: $(Price), sides: [$(Shop)Dip]}
          $(Shop)Dip: {price: 1}
          Water: {})");
    // The file's own entries are laid over the stamped ones. The bun asks for $(Shop)Dip, which
    // becomes DeliDip, so it gets the dip at 3 and not the one at 1.
    Write("Deli.yaml",
          "{extends: shared/menu, with: {Shop: Deli, Price: 7}, assets: {DeliDip: {price: 3}, Water: !remove {}}}");
    StartEngine();
    const auto bun = Assets::Load<Snack>("Deli/DeliBun");
    EXPECT_EQ(bun->price, 7);
    EXPECT_EQ(bun->sides[0]->price, 3);
    EXPECT_FALSE(Assets::Exists("Deli/Water"));
}

TEST_F(ContentTest, GeneratedFilesAreParsedAgainOnceTheirNodesHaveBeenDropped) {
    Write("made.assets", R"({"defaults": {"type": "Snack", "price": 4},
                             "assets": {"Crisps": {"sides": ["Salsa"]}, "Salsa": {"price": 1}, "Nuts": {}}})");
    StartEngine();
    const auto crisps = Assets::Load<Snack>("made/Crisps");
    // Long enough unused for the file's nodes to go at the next room change.
    RunSeconds(10);
    LoadScene("{}");
    RunFrames(5);
    // These two answers must still be right after the file's nodes have gone.
    EXPECT_TRUE(Assets::Exists("made/Nuts"));
    EXPECT_FALSE(Assets::Exists("made/Pretzels"));
    // Salsa is still held by crisps, so loading it again must give that same object and not a
    // twin.
    EXPECT_EQ(Assets::Load<Snack>("made/Salsa"), crisps->sides[0]);
    RunSeconds(10);
    // Nuts was never loaded before, so its price of 4 can only come from reading the file and its
    // defaults again.
    const auto nuts = Assets::Load<Snack>("made/Nuts");
    EXPECT_EQ(nuts->price, 4);
    EXPECT_EQ(Assets::Load<Snack>("made/Crisps"), crisps);
    EXPECT_THAT(Assets::EntriesOf("made"), ElementsAre("Crisps", "Salsa", "Nuts"));
}

TEST_F(ContentTest, TemplatesExtendAndNestWithOverridesAtAnyDepth) {
    Write("Sign.yaml",
          "{params: {Text: blank}, Kiosk: {label: $(Text)!}, children: {Bulb: {}, Post: {position: [0, 2]}}}");
    Write("Stall.yaml", "{tag: Shop, children: {Sign: {extends: Sign, with: {Text: open}}}}");
    // The outermost value wins: blank in Sign, open in Stall, shut here. Removing Bulb, two
    // templates down, leaves Post as the only child.
    const auto stall = Spawn("{extends: Stall, children: {Sign: {with: {Text: shut}, children: {Bulb: !remove {}}}}}");
    EXPECT_EQ(stall->Tag(), "Shop");
    EXPECT_EQ(stall->GetComponentInChildren<Kiosk>()->label, "shut!");
    EXPECT_EQ(stall->FindChild("Sign")->ChildCount(), 1);
    EXPECT_EQ(stall->FindChild("Sign/Post")->Position(), Vec3(0, 2, 0));
}

TEST_F(ContentTest, EachCopyPointsIntoItselfAndOwnsItsRecords) {
    // A dot means the object itself, two dots its parent, and the part after @ picks a component.
    // Hatch2 has two Kiosks, so the plain one and the spare one must be kept apart.
    const auto first = Spawn(R"(
        Kiosk: {shelves: [{spot: Back/Hatch, snack: food/Fries}], window: {spot: .}, onSale: Hatch2@Kiosk.Say(sold)}
        children:
          Back: {children: {Hatch: {}}}
          Hatch2: {Kiosk: {partner: ..}, Kiosk spare: {partner: Hatch2@Kiosk}})");
    // Duplicated before either event is raised, so sold on both sides shows that neither copy
    // calls into the other.
    const auto second = Duplicate(*first);
    for (const Ref<SceneObject>& copy : {first, second}) {
        // The root's Kiosk comes first, then the plain and the spare one of Hatch2.
        const auto kiosks = copy->GetComponentsInChildren<Kiosk>();
        kiosks[0]->onSale.Invoke(nullptr, 0);
        EXPECT_EQ(kiosks[0]->shelves[0].spot, copy->FindChild("Back/Hatch"));
        // Assets are shared, so both copies point to the same Fries, while objects are remapped.
        EXPECT_EQ(kiosks[0]->shelves[0].snack, Assets::Load<Snack>("food/Fries"));
        EXPECT_EQ(kiosks[0]->window->spot, copy);
        EXPECT_EQ(kiosks[1]->label, "sold");
        EXPECT_EQ(kiosks[1]->partner, kiosks[0]);
        EXPECT_EQ(kiosks[2]->partner, kiosks[1]);
    }
}

TEST_F(ContentTest, WiredCallsRunInOrderWithAuthoredOrRaisedArguments) {
    LoadScene(R"(
        Mall:
          Kiosk: {}
          children:
            Till:
              Kiosk:
                onSale:
                  - ...label = hello
                  - Mall.Say(3)
                  - Mall.Say(', ')
                  - Mall.Greet(~, 1)
                  - Mall.Greet
                  - Lamp.SetActive(false)
                  - food/Fries.SetPrice(4)
        Lamp: {})");
    const auto till = Get<Kiosk>("Till");
    till->onSale.Invoke(till, 2.5f);
    // The label is set to hello, then gains <3> and the comma. Greet(~, 1) is reported and passed
    // over, and the bare Greet takes the raised arguments, Till and 2.5. The calls after the
    // failed one still run.
    EXPECT_EQ(Get<Kiosk>("Mall")->label, "hello<3>, Till 2.5");
    // A search by name does not find an object that has been switched off.
    EXPECT_FALSE(Scenes::FindObject("Lamp"));
    EXPECT_EQ(Assets::Load<Snack>("food/Fries")->price, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Mall.Greet(~, 1): missing reference")));
}

TEST_F(ContentTest, WiredCallsThatRaiseTheirOwnEventAreCutShort) {
    // Both calls raise the event that is running them. Both are cut short and reported once, so
    // the first failure does not keep the second from its turn.
    Spawn("Kiosk: {onSale: [Sell, Sell]}")->GetComponent<Kiosk>()->onSale.Invoke(nullptr, 0);
    const auto runaway = HasSubstr(".yaml:1: Sell: this call leads back to itself");
    EXPECT_THAT(TakeErrors(), ElementsAre(runaway, runaway));
}

TEST_F(ContentTest, TheCheckNamesFileLineAndNearestNameOfEveryFault) {
    // Pairs of a file's text and a part of the message it must cause, mostly with the line number
    // in front. SELF stands for the name of the file itself, which is known only once it is
    // written.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Kiosk: {label: [", ": end of sequence flow not found"},
        {"tag: a\ntag: b", "2: 'tag' is given twice"},
        {"tag: a\nKisok: {}", "2: unknown component class 'Kisok'; did you mean 'Kiosk'?"},
        {"Kiosk:\n  lable: x", "2: unknown Kiosk field 'lable'; did you mean 'label'?"},
        {"position: left", "1: expected a list of 3 numbers, found 'left'"},
        {"layer: Defualt", "1: unknown layer 'Defualt'; did you mean 'Default'?"},
        {"{type: Snack, flavour: Sweat}", "1: unknown value 'Sweat'; did you mean 'Sweet'?"},
        {"{type: Snack, sides: [food/Frys]}", "1: unknown asset 'food/Frys'; did you mean 'food/Fries'?"},
        {"{type: Snack, sides: [../../etc/passwd]}", "1: unknown asset"},
        {"{Kiosk: {partner: Dor}, children: {Door: {}}}", "1: unknown object 'Dor'; did you mean 'Door'?"},
        {"{Kiosk: {partner: Door}, children: {Door: {}}}", "1: 'Door' has no Kiosk"},
        {"Kiosk: {onSale: Grete}", "1: unknown method 'Grete'; did you mean 'Greet'?"},
        {"Kiosk: {onSale: SetActive(maybe)}", "1: expected true or false"},
        {"Kiosk: {label: $(Text)}", "1: '$(Text)' uses a parameter that is not declared"},
        {"{extends: food/Fries, with: {Size: 2}}", "1: unknown parameter 'Size'"},
        {"extends: SELF", "1: this extends itself"},
        {"children: {A: {extends: SELF}, B: {extends: SELF}}", "1: this template includes itself"},
        {"{type: Snack, params: {N: 1}, sides: [{extends: SELF, price: $(N)}]}", "1: this asset includes itself"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Write(fmt::format("bad{}.yaml", i), ReplaceAll(cases[i].first, "SELF", fmt::format("bad{}", i)));
    }
    StartEngine();
    const ContentCheck::Report report = ContentCheck::Run();
    const auto errors = TakeErrors();
    // One error for each file, so a fault must not set off others, and food.yaml with its ring of
    // names must pass.
    EXPECT_EQ(errors.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // File and message have to stand in the same error; found apart, they would prove nothing.
        const auto names =
            ::testing::AllOf(HasSubstr(fmt::format("bad{}.yaml:", i)), HasSubstr(std::string(cases[i].second)));
        EXPECT_THAT(errors, ::testing::Contains(names));
    }
    EXPECT_THAT(report.unplaced, ::testing::Contains("ForgottenKiosk"));
    // Kiosk counts as placed because the files above use it.
    EXPECT_THAT(report.unplaced, Not(::testing::Contains("Kiosk")));
    // A direct Read throws to its caller instead of adding to the log.
    EXPECT_THROW(DataFolder::Get().Read("../food.yaml"), ContentError);
}

} // namespace
} // namespace engine
