/*
 * Checks the contract of ServiceLocatorBase: services are registered under an interface, looked up
 * by it and taken through Init, AfterInit and Dispose in registration order. Fake services write
 * each step into a log that the tests compare whole, which fixes the order as well as the set of
 * calls. Wrong registrations and lookups must fail with exact messages and leave the table as it
 * was. The parameterised test at the end covers a service that throws in one of the passes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/App/ServiceLocatorBase.h"
#include "core/Contracts/IUIManager.h"
#include "tests/core/FakeServices.h"

using namespace Tovik::Pigmora;
using Tests::FakeService;
using Tests::IFakeFirst;
using Tests::IFakeSecond;
using Tests::IFakeThird;
using Tests::Pass;

namespace {

// Runs the callable and returns the text of what it threw, or "no error", so a missing exception
// shows up as a readable mismatch. Something thrown that is not a std::exception goes straight
// through.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(ServiceLocatorTest, ConstructionAndEveryPassFollowRegistrationOrder) {
  // Declared before the locator and so destroyed after it: the services keep writing to this log
  // for as long as they live.
  Tests::Log log;
  ServiceLocatorBase locator;
  // Registered in an order that is neither alphabetical nor the order of the interfaces' names.
  locator.AddService<IFakeThird>(std::make_unique<FakeService<IFakeThird>>("C", log));
  locator.AddService<IFakeFirst>(std::make_unique<FakeService<IFakeFirst>>("A", log));
  locator.AddService<IFakeSecond>(std::make_unique<FakeService<IFakeSecond>>("B", log));
  locator.InitServices();
  locator.AfterInitServices();
  locator.Dispose();
  // One pass covers all services before the next starts, so "A Init" comes before "C AfterInit"
  // although C was registered first.
  EXPECT_EQ(log, (Tests::Log{"C constructed", "A constructed", "B constructed", "C Init", "A Init", "B Init",
                             "C AfterInit", "A AfterInit", "B AfterInit", "C Dispose", "A Dispose", "B Dispose"}));
  EXPECT_EQ(locator.RegisteredInterfaces(),
            (std::vector<std::string_view>{"Tests::IFakeThird", "Tests::IFakeFirst", "Tests::IFakeSecond"}));
}

TEST(ServiceLocatorTest, GetServiceReturnsTheServiceAsItsInterface) {
  Tests::Log log;
  ServiceLocatorBase locator;
  auto first = std::make_unique<FakeService<IFakeFirst>>("A", log);
  auto second = std::make_unique<FakeService<IFakeSecond>>("B", log);
  // Taken before the move empties the unique_ptr. Converting to the interface here matters, since
  // a base part can sit at another address than the whole object.
  IFakeFirst* firstAsInterface = first.get();
  IFakeSecond* secondAsInterface = second.get();
  locator.AddService<IFakeFirst>(std::move(first));
  locator.AddService<IFakeSecond>(std::move(second));
  EXPECT_EQ(locator.GetService<IFakeFirst>(), firstAsInterface);
  EXPECT_EQ(locator.GetService<IFakeSecond>(), secondAsInterface);
}

TEST(ServiceLocatorTest, UnregisteredInterfaceFailsNamingItsQualifiedType) {
  Tests::Log log;
  ServiceLocatorBase locator;
  locator.AddService<IFakeFirst>(std::make_unique<FakeService<IFakeFirst>>("A", log));
  // The lookup is made twice because one check looks at the exception's type and the other at its
  // text.
  EXPECT_THROW(locator.GetService<IUIManager>(), std::runtime_error);
  EXPECT_EQ(ErrorOf([&] { locator.GetService<IUIManager>(); }),
            "Service Tovik::Pigmora::IUIManager is not registered!");
}

TEST(ServiceLocatorTest, ServiceNotImplementingTheInterfaceIsRefused) {
  Tests::Log log;
  ServiceLocatorBase locator;
  // This compiles, as the match between service and interface is tested at run time. The refusal
  // must come before anything is stored, so the list stays empty.
  EXPECT_EQ(ErrorOf([&] { locator.AddService<IUIManager>(std::make_unique<FakeService<IFakeFirst>>("A", log)); }),
            "Service Tests::A have not implemented interface: Tovik::Pigmora::IUIManager");
  EXPECT_TRUE(locator.RegisteredInterfaces().empty());
}

TEST(ServiceLocatorTest, RegisteringAnInterfaceTwiceFailsAndKeepsTheFirst) {
  Tests::Log log;
  ServiceLocatorBase locator;
  auto first = std::make_unique<FakeService<IFakeFirst>>("A", log);
  IFakeFirst* kept = first.get();
  locator.AddService<IFakeFirst>(std::move(first));
  EXPECT_THROW(locator.AddService<IFakeFirst>(std::make_unique<FakeService<IFakeFirst>>("A2", log)),
               std::invalid_argument);
  EXPECT_EQ(ErrorOf([&] { locator.AddService<IFakeFirst>(std::make_unique<FakeService<IFakeFirst>>("A3", log)); }),
            "An item with the same key has already been added. Key: Tests::IFakeFirst");
  // Neither refused service displaced the first or left an entry of its own.
  EXPECT_EQ(locator.GetService<IFakeFirst>(), kept);
  EXPECT_EQ(locator.RegisteredInterfaces().size(), 1u);
}

// One case of the failure test: the pass in which the middle service throws, the name that both
// the log and the error text use for it, and the call that starts it.
struct FailingPass {
  Pass pass;
  const char* name;
  std::function<void(ServiceLocatorBase&)> run;
};

// GoogleTest finds this by argument-dependent lookup and prints the pass's name in place of the
// raw bytes of the struct.
void PrintTo(const FailingPass& c, std::ostream* out) { *out << c.name; }

class ServiceLocatorErrorTest : public ::testing::TestWithParam<FailingPass> {};

TEST_P(ServiceLocatorErrorTest, AnErrorStopsThePassAndPropagates) {
  const FailingPass& p = GetParam();
  Tests::Log log;
  ServiceLocatorBase locator;
  locator.AddService<IFakeFirst>(std::make_unique<FakeService<IFakeFirst>>("A", log));
  // The failing service stands in the middle, so the log shows both that the one before it ran and
  // that the one after it was not reached.
  locator.AddService<IFakeSecond>(std::make_unique<FakeService<IFakeSecond>>("B", log, p.pass));
  locator.AddService<IFakeThird>(std::make_unique<FakeService<IFakeThird>>("C", log));
  log.clear();
  EXPECT_EQ(ErrorOf([&] { p.run(locator); }), std::string("B failed in ") + p.name);
  // For Init the log is "A Init", "B Init": B records the call before it throws, and C has no
  // line.
  EXPECT_EQ(log, (Tests::Log{std::string("A ") + p.name, std::string("B ") + p.name}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPass, ServiceLocatorErrorTest,
    ::testing::Values(FailingPass{Pass::Init, "Init", [](ServiceLocatorBase& l) { l.InitServices(); }},
                      FailingPass{Pass::AfterInit, "AfterInit", [](ServiceLocatorBase& l) { l.AfterInitServices(); }},
                      FailingPass{Pass::Dispose, "Dispose", [](ServiceLocatorBase& l) { l.Dispose(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
