/*
 * Checks how objects are put together and how events reach commands and mediators. The injector
 * makes objects from the types that their constructors or fields ask for. The command map runs a
 * command when a signal is dispatched, provided its guards approve, and the mediator map gives an
 * added view its mediators. Most of the types below write to one shared journal, and the tests
 * compare its text to prove what was made, asked or run, and in which order.
 */
#include "core/CommandMap.hpp"
#include "core/EventRegistry.hpp"
#include "core/Frame.hpp"
#include "core/Json.hpp"
#include "core/MediatorMap.hpp"

#include <gmock/gmock.h>

namespace korvane::core {
namespace {

struct Journal {
    std::string text;
};

struct OrderVO {
    int amount = 0;
    std::optional<std::string> note;
};
BOOST_DESCRIBE_STRUCT(OrderVO, (), (amount, note))

struct Ordered : Signal<OrderVO> {};
struct Closed : Signal<> {};

// The injector and the maps hold on to members declared above them, so the order of declaration
// matters: destruction runs in reverse.
struct Wiring : testing::Test {
    ReleasePool releasePool;
    Journal journal;
    Injector injector{releasePool};
    CommandMap commands{injector};
    MediatorMap mediators{injector, releasePool};
    Scope scope;

    Wiring() {
        injector.value<Journal>(journal);
        injector.value<CommandMap>(commands);
    }
};

struct ITill {
    virtual ~ITill() = default;
};
// The base is virtual, so a reference to ITill can only be turned back into a Till with
// dynamic_cast.
struct ISpareTill : virtual ITill {};
struct Clerk;

struct Till final : ISpareTill {
    // Till and Clerk need each other. The Lazy puts off the lookup of the clerk until it is used,
    // which breaks the circle.
    Till(Journal& journal, Lazy<Clerk> clerk) : journal(journal), clerk(clerk) { journal.text += "made "; }
    void postConstruct() { journal.text += "ready "; }

    Journal& journal;
    Lazy<Clerk> clerk;
};

struct Clerk {
    explicit Clerk(const ITill& till) : till(till) {}
    const ITill& till;
};

TEST_F(Wiring, SingletonsAreMadeOncePerRowAtFirstUseOrAtOnce) {
    injector.singleton<Clerk>();
    injector.singleton<ITill, Till>();
    EXPECT_EQ(journal.text, "");
    // Eager makes its object at once. The row of ITill shares the class but not the object, so
    // each interface gets a till of its own.
    injector.eager<ISpareTill, Till>();
    EXPECT_EQ(journal.text, "made ready ");

    const Clerk& clerk = injector.get<Clerk>();
    EXPECT_EQ(&clerk.till, &injector.get<ITill>());
    EXPECT_NE(&clerk.till, &injector.get<ISpareTill>());
    EXPECT_EQ(&*dynamic_cast<const Till&>(clerk.till).clerk, &clerk);
}

TEST_F(Wiring, AMissingMappingIsNamed) {
    injector.singleton<Clerk>();
    EXPECT_THAT([&] { injector.makeAll(); },
                testing::ThrowsMessage<std::logic_error>("Cannot make Clerk: The injector has no mapping for ITill"));
}

template <int LEAST>
struct AtLeastGuard {
    // Fields are filled by the injector in the order of declaration, and the order is the value of
    // the event being handled.
    const OrderVO& order;
    Journal& journal;

    bool approve() const {
        // Marks each question, so the journal shows how many guards were asked before one refused.
        journal.text += "?";
        return order.amount >= LEAST;
    }
};

struct OrderCommand {
    Journal& journal;
    const OrderVO& order;
    Ordered& ordered;

    void execute() const {
        journal.text += std::to_string(order.amount);
        // A note makes the command dispatch its own event again while it is still running.
        if (order.note)
            ordered.dispatch({.amount = 99});
    }
};

TEST_F(Wiring, TheFirstRefusalStopsGuardsAndCommandButNotListenersAndAOnceRowGoesBeforeItRuns) {
    // For 0 the first guard refuses, for 3 the second, and neither uses up the single run. For 7
    // both approve, and the row is removed before the command runs, so its nested dispatch of 99
    // reaches only the listener. That gives one dot from inside and one from outside.
    commands.map<Ordered, OrderCommand>().guardedBy<AtLeastGuard<1>, AtLeastGuard<5>>().once();
    auto& ordered = injector.get<Ordered>();
    ordered.add(scope, [&] { journal.text += "."; });
    ordered.dispatch({.amount = 0});
    ordered.dispatch({.amount = 3});
    ordered.dispatch({.amount = 7, .note = "again"});
    commands.execute<OrderCommand, AtLeastGuard<5>>(OrderVO{.amount = 4});
    commands.execute<OrderCommand>(OrderVO{.amount = 2});
    EXPECT_EQ(journal.text, "?.??.??7..?2");
}

struct CloseTillCommand {
    ITill& till;
    Injector& injector;
    Lazy<ITill> current;

    void execute() const {
        // The command still holds a reference to the till it unbinds, so the object must outlive
        // the binding until the command has ended. The Lazy looks again and finds nothing.
        injector.unbind<ITill>();
        dynamic_cast<Till&>(till).journal.text += current ? "still open" : "closed";
    }
};

TEST_F(Wiring, ACommandRunsOnlyWhileItsTransientIsBoundAndMayUnbindIt) {
    // A transient row may be empty. The first dispatch therefore skips the command, the second
    // runs it, and the third finds the till unbound again.
    injector.transient<ITill>();
    commands.map<Closed, CloseTillCommand>();
    auto& closed = injector.get<Closed>();
    closed.dispatch();
    injector.bind<ITill>(injector.make<Till>());
    closed.dispatch();
    closed.dispatch();
    EXPECT_EQ(journal.text, "made ready closed");
}

struct IBox {
    virtual ~IBox() = default;
    Signal<int> closeClicked;
};
struct IInfo : virtual IBox {};
struct InfoBox : View, IInfo {};

struct IBoxMediator : Mediator {
    IBox& view;
    Journal& journal;
    Closed& closed;

    void initialize() {
        journal.text += "+box";
        // Passes the click on to the event. The types differ, so the number of the click is
        // dropped.
        relay(view.closeClicked, closed);
    }
    void destroy() const { journal.text += "-box"; }
};

struct IInfoMediator : Mediator {
    IInfo& view;
    Closed& closed;
    Journal& journal;
    // Long enough to need the heap, so reading it after the mediator has been freed would show up
    // as a fault.
    std::string farewell = " after a farewell that needs the heap";

    void initialize() {
        journal.text += "+info";
        // The priority puts this before the relay of the other mediator. The dispatch inside
        // removes the view and with it this mediator, yet the listener goes on to read its own
        // field.
        listen(
            view.closeClicked,
            [this] {
                closed.dispatch();
                journal.text += farewell;
            },
            Priority{1});
    }
};

TEST_F(Wiring, AViewGetsItsMediatorsInMappingOrderAndTheyMayRemoveIt) {
    injector.singleton<Closed>();
    mediators.map<IBox, IBoxMediator>();
    mediators.map<IInfo, IInfoMediator>();
    InfoBox box;
    // Removes the view from within its own click. The relay has not had its turn by then and is
    // gone, so the box is closed only once.
    injector.get<Closed>().add(scope, [&] { mediators.viewRemoved(box); });

    mediators.viewAdded(box);
    box.closeClicked.dispatch(1);
    EXPECT_EQ(journal.text, "+box+info-box after a farewell that needs the heap");
    EXPECT_EQ(box.closeClicked.listenerCount(), 0U);
    // A view that was removed can be added again and gets two new mediators.
    mediators.viewAdded(box);
    EXPECT_EQ(mediators.size(), 2U);
}

TEST_F(Wiring, TheMapsListWhatTheirRowsNeed) {
    commands.map<Closed, CloseTillCommand>();
    mediators.map<IBox, IBoxMediator>();
    const auto names = [](const std::vector<Need>& needs) {
        std::string text;
        for (const Need& need : needs)
            text += nameOf(need.needed) + " ";
        return text;
    };
    // A Lazy counts as a need of the type it wraps, hence the second ITill. The view of a mediator
    // is not listed, since the map itself supplies it.
    EXPECT_EQ(names(commands.needs()), "ITill Injector ITill ");
    EXPECT_EQ(names(mediators.needs()), "Journal Closed ");
}

TEST_F(Wiring, DataNamesAnEventAndReadsItsFields) {
    EventRegistry events(injector);
    // Names are built from this prefix, two colons and the name of the type.
    events.add<Ordered, Closed>("com.korvane.shop");
    injector.singleton<Ordered>();
    EXPECT_EQ(events.find("com.korvane.other::Ordered"), nullptr);
    EXPECT_FALSE(events.find("com.korvane.shop::Closed")->isSingleton());

    const NamedEvent& event = *events.find("com.korvane.shop::Ordered");
    EXPECT_EQ(event.valueType, "OrderVO");
    // The fields come in the order of the description, amount and then note, and an empty note
    // reads as null.
    for (const std::string& field : event.fields)
        event.listen(scope, field, [&](const FieldValue& value) { journal.text += textOf(value) + " "; });
    injector.get<Ordered>().dispatch({.amount = 5});
    injector.get<Ordered>().dispatch({.amount = 6, .note = "hi"});
    EXPECT_EQ(journal.text, "5 null 6 hi ");
}

TEST(FieldValues, CompareLoosely) {
    const auto compare = [](const Json& a, const Json& b) { return compareLoosely(fieldValueOf(a), fieldValueOf(b)); };
    EXPECT_TRUE(std::is_eq(compare(5, "5")));
    EXPECT_TRUE(std::is_eq(compare(true, 1)));
    // A number and a numeric text are compared as numbers, so 10 is above 9. Two texts are
    // compared letter by letter, which puts A10 below A9.
    EXPECT_TRUE(std::is_gt(compare(10, "9")));
    EXPECT_TRUE(std::is_lt(compare("A10", "A9")));
    // Null, or a text that is no number, has no order against a number: it is neither less, equal
    // nor greater.
    EXPECT_TRUE(compare(nullptr, 0) == std::partial_ordering::unordered);
    EXPECT_TRUE(compare("five", 5) == std::partial_ordering::unordered);
}

} // namespace
} // namespace korvane::core
