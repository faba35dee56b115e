/*
 * Empty interfaces give a locator separate keys to register under, and a recording base class
 * supplies the service half of the object behind each key. Constructing a fake or running a pass
 * appends a line such as "First Init" to a log owned by the test, so one vector shows the order
 * across several services. The fakes hold that log by reference, so it has to stay alive for as
 * long as their passes may run.
 */
#pragma once
// Small services for locator tests: each writes its constructor and its passes into a shared
// log, and can be told to throw from one pass.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/App/ServiceLocatorBase.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IService.h"

namespace Tests {

using Log = std::vector<std::string>;

class IFakeFirst {
 public:
  static constexpr std::string_view kQualifiedName = "Tests::IFakeFirst";
  virtual ~IFakeFirst() = default;
};
class IFakeSecond {
 public:
  static constexpr std::string_view kQualifiedName = "Tests::IFakeSecond";
  virtual ~IFakeSecond() = default;
};
class IFakeThird {
 public:
  static constexpr std::string_view kQualifiedName = "Tests::IFakeThird";
  virtual ~IFakeThird() = default;
};

enum class Pass { None, Init, AfterInit, Dispose };

class RecordingService : public Tovik::Pigmora::IService {
 public:
  RecordingService(std::string name, Log& log, Pass throwIn = Pass::None)
      : _log(log), _name(std::move(name)), _throwIn(throwIn) {
    _log.push_back(_name + " constructed");
  }
  void Init() override { Record(Pass::Init, "Init"); }
  void AfterInit() override { Record(Pass::AfterInit, "AfterInit"); }
  void Dispose() override { Record(Pass::Dispose, "Dispose"); }
  std::string ToString() const override { return "Tests::" + _name; }

 protected:
  Log& _log;

 private:
  // The line is written before the throw, so a failing pass still shows in the log: "First" with
  // Pass::Init logs "First Init", then throws "First failed in Init". Pass::None matches no pass,
  // so the default never throws.
  void Record(Pass pass, const std::string& what) {
    _log.push_back(_name + " " + what);
    if (pass == _throwIn) throw std::runtime_error(_name + " failed in " + what);
  }
  std::string _name;
  Pass _throwIn;
};

// Joins two unrelated bases so that one object serves both as the IService whose passes run and as
// the Interface it is looked up by.
template <class Interface>
class FakeService : public RecordingService, public Interface {
 public:
  using RecordingService::RecordingService;
};

// Records the state switches asked for.
class FakeAppStateManager : public RecordingService, public Tovik::Pigmora::IAppStateManager {
 public:
  FakeAppStateManager(Log& log) : RecordingService("FakeAppStateManager", log) {}
  Tovik::Pigmora::Enumerators::AppState AppState() const override { return _state; }
  void SetAppState(Tovik::Pigmora::Enumerators::AppState value) override { _state = value; }
  // Only this path is logged; SetAppState changes the state without an entry.
  void ChangeAppState(Tovik::Pigmora::Enumerators::AppState stateTo) override {
    _log.push_back("ChangeAppState " + Tovik::Pigmora::Enumerators::ToString(stateTo));
    _state = stateTo;
  }

 private:
  Tovik::Pigmora::Enumerators::AppState _state{};
};

// Two services and a state service, registered in that order.
inline void RegisterFakes(Tovik::Pigmora::ServiceLocatorBase& locator, Log& log) {
  locator.AddService<IFakeFirst>(std::make_unique<FakeService<IFakeFirst>>("First", log));
  locator.AddService<IFakeSecond>(std::make_unique<FakeService<IFakeSecond>>("Second", log));
  locator.AddService<Tovik::Pigmora::IAppStateManager>(std::make_unique<FakeAppStateManager>(log));
}

}  // namespace Tests
