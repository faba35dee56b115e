/*
 * Turns the player record into JSON text and back. Write adds the members to an ordered object one
 * by one; Read parses the text and passes each known member through a Reader. The value readers
 * throw Unfit, Reader::Member catches it, adds a line to the shared list and goes on, so one bad
 * value does not end the load. UserLocalDataFormatError is kept for text that is no JSON object. A
 * new member needs a line in both Write and Read, under the same name.
 */
#include "player/UserLocalDataFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tovik::Pigmora {

namespace {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// A member that does not fit: the reader notes it and the member keeps the value it would have
// had without it.
struct Unfit {
  // The end of a sentence that Member begins with the path, as in "member 'coins' is out of
  // range".
  std::string problem;
};

[[noreturn]] void Fail(std::string problem) { throw Unfit{std::move(problem)}; }

int ReadInt(const json& value) {
  // The parser stores whole numbers without a minus sign as unsigned. They are compared in 64 bits
  // before narrowing, so 2147483648 is refused instead of wrapping to a negative number.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      Fail("is out of range");
    return value.get<int>();
  }
  // This test is true for unsigned values as well, so it has to come after the unsigned branch;
  // what arrives here is negative when it comes from parsed text.
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
      Fail("is out of range");
    return static_cast<int>(n);
  }
  if (value.is_number_float()) {
    // 3.0 is the number 3 however it was written; 2.5 is no count of anything here.
    const double d = value.get<double>();
    if (std::trunc(d) != d) Fail("holds " + value.dump() + ", which is not a whole number");
    // Needed before the cast, because converting a double that does not fit an int is undefined.
    // 3e9 is whole and passes the test above, but stops here.
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
      Fail("is out of range");
    return static_cast<int>(d);
  }
  Fail("must be a whole number");
}

bool ReadBool(const json& value) {
  if (!value.is_boolean()) Fail("must be true or false");
  return value.get<bool>();
}

// Takes the enumeration's values to run from 0 to count - 1 without gaps: with a count of 10, 9 is
// accepted and 10 is noted as unfit.
template <class E>
E ReadEnum(const json& value, int count) {
  const int n = ReadInt(value);
  if (n < 0 || n >= count) Fail("holds " + std::to_string(n) + ", which is no value of its enumeration");
  return static_cast<E>(n);
}

// Holds the list of notes by reference, so the list must outlive the Reader.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& unfit) : _unfit(unfit) {}

  // Calls `apply(value)` for a member of `object` that is present; one that does not fit is
  // noted under its path and left as it was.
  template <class Apply>
  void Member(const json& object, const char* name, const std::string& prefix, Apply apply) {
    auto it = object.find(name);
    if (it == object.end()) return;
    try {
      // The functions passed in convert first and assign last, so a throw leaves the field with
      // its earlier value.
      apply(*it);
    } catch (const Unfit& e) {
      // The prefix "levelsData[3]" and the name "packType" give "levelsData[3].packType";
      // top-level members have an empty prefix and no dot.
      _unfit.push_back("member '" + (prefix.empty() ? std::string(name) : prefix + "." + name) + "' " + e.problem);
    }
  }

  // Each object element of an array member, read by `read(element, its path)`; an element that
  // is not an object is noted and left out. An absent array (null) keeps the new-player one.
  template <class T, class ReadElement>
  void Array(const json& value, const std::string& member, std::vector<T>& out, ReadElement read) {
    if (value.is_null()) return;
    // Thrown out to the Member call around this one, which notes it; the list in out is still
    // untouched then.
    if (!value.is_array()) Fail("must be an array");
    std::vector<T> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      // The index is the position in the file, so paths stay right after an element has been left
      // out.
      const std::string path = member + "[" + std::to_string(i) + "]";
      if (!value[i].is_object()) {
        _unfit.push_back("member '" + path + "' must be an object; it is left out");
        continue;
      }
      items.push_back(read(value[i], path));
    }
    // An empty JSON array gets here too and empties the list, unlike null, which keeps it.
    out = std::move(items);
  }

  // Starts from a default LevelData, not from the new-player entry of the same level, so a missing
  // or unfit member takes the default.
  LevelData Level(const json& o, const std::string& path) {
    LevelData d;
    Member(o, "levelNum", path, [&](const json& v) { d.levelNum = ReadInt(v); });
    Member(o, "starsCount", path, [&](const json& v) { d.starsCount = ReadInt(v); });
    Member(o, "isOpen", path, [&](const json& v) { d.isOpen = ReadBool(v); });
    Member(o, "packType", path, [&](const json& v) {
      d.packType = ReadEnum<Enumerators::LevelPackTypes>(v, Enumerators::kCount<Enumerators::LevelPackTypes>);
    });
    return d;
  }

  // Serves both shop structs, which share their member names. An element holding only "Id" reads
  // as not bought.
  template <class T>
  T Shop(const json& o, const std::string& path) {
    T d;
    Member(o, "Id", path, [&](const json& v) { d.Id = ReadInt(v); });
    Member(o, "isBought", path, [&](const json& v) { d.isBought = ReadBool(v); });
    return d;
  }

 private:
  std::vector<std::string>& _unfit;
};

template <class T>
ordered_json WriteShopData(const std::vector<T>& items) {
  // Made an array explicitly: an empty list must be written as [], since a null would be read back
  // as absent and bring the new-player list back.
  ordered_json list = ordered_json::array();
  for (const T& item : items) {
    ordered_json o;
    o["Id"] = item.Id;
    o["isBought"] = item.isBought;
    list.push_back(std::move(o));
  }
  return list;
}

}  // namespace

namespace UserLocalDataFormat {

std::string Write(const UserLocalData& r) {
  ordered_json j;
  j["appLanguage"] = static_cast<int>(r.appLanguage);
  j["currentLevel"] = r.currentLevel;
  j["lastLevel"] = r.lastLevel;
  j["lastLevelWhenFinishedAll"] = r.lastLevelWhenFinishedAll;
  j["isSoundsOn"] = r.isSoundsOn;
  j["isMusicOn"] = r.isMusicOn;
  j["isVibrateOn"] = r.isVibrateOn;
  j["coins"] = r.coins;
  j["extraHintCount"] = r.extraHintCount;
  j["extraMovesCount"] = r.extraMovesCount;
  j["tutorialBaseFinished"] = r.tutorialBaseFinished;
  j["tutorialExtraMovesFinished"] = r.tutorialExtraMovesFinished;
  ordered_json levels = ordered_json::array();
  for (const LevelData& d : r.levelsData) {
    ordered_json o;
    o["levelNum"] = d.levelNum;
    o["starsCount"] = d.starsCount;
    o["isOpen"] = d.isOpen;
    o["packType"] = static_cast<int>(d.packType);
    levels.push_back(std::move(o));
  }
  j["levelsData"] = std::move(levels);
  j["currentActiveSkin"] = r.currentActiveSkin;
  j["shopSkinData"] = WriteShopData(r.shopSkinData);
  j["currentActiveGround"] = r.currentActiveGround;
  j["shopGroundData"] = WriteShopData(r.shopGroundData);
  j["isColourSymbolsOn"] = r.isColourSymbolsOn;
  // Without an indent argument dump writes everything on one line.
  return j.dump();
}

UserLocalData Read(std::string_view text, UserLocalData r, std::vector<std::string>* unfit) {
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value,
  // tested next.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) throw UserLocalDataFormatError("the text is not valid JSON");
  if (!j.is_object()) throw UserLocalDataFormatError("the text is not a JSON object");

  // Takes the notes when the caller passed no list, so the Reader needs no null checks.
  std::vector<std::string> scratch;
  Reader read(unfit ? *unfit : scratch);
  const std::string top;
  auto integer = [&](const char* name, int& field) {
    read.Member(j, name, top, [&](const json& v) { field = ReadInt(v); });
  };
  auto flag = [&](const char* name, bool& field) {
    read.Member(j, name, top, [&](const json& v) { field = ReadBool(v); });
  };
  read.Member(j, "appLanguage", top, [&](const json& v) {
    r.appLanguage = ReadEnum<Enumerators::Language>(v, Enumerators::kCount<Enumerators::Language>);
  });
  integer("currentLevel", r.currentLevel);
  integer("lastLevel", r.lastLevel);
  integer("lastLevelWhenFinishedAll", r.lastLevelWhenFinishedAll);
  flag("isSoundsOn", r.isSoundsOn);
  flag("isMusicOn", r.isMusicOn);
  flag("isVibrateOn", r.isVibrateOn);
  integer("coins", r.coins);
  integer("extraHintCount", r.extraHintCount);
  integer("extraMovesCount", r.extraMovesCount);
  flag("tutorialBaseFinished", r.tutorialBaseFinished);
  flag("tutorialExtraMovesFinished", r.tutorialExtraMovesFinished);
  // Two levels of handling: this Member notes a value that is no array, while the Member calls
  // inside Level note single fields and keep the element.
  read.Member(j, "levelsData", top, [&](const json& v) {
    read.Array(v, "levelsData", r.levelsData, [&](const json& o, const std::string& p) { return read.Level(o, p); });
  });
  integer("currentActiveSkin", r.currentActiveSkin);
  read.Member(j, "shopSkinData", top, [&](const json& v) {
    read.Array(v, "shopSkinData", r.shopSkinData,
               [&](const json& o, const std::string& p) { return read.Shop<ShopSkinData>(o, p); });
  });
  integer("currentActiveGround", r.currentActiveGround);
  read.Member(j, "shopGroundData", top, [&](const json& v) {
    read.Array(v, "shopGroundData", r.shopGroundData,
               [&](const json& o, const std::string& p) { return read.Shop<ShopGroundData>(o, p); });
  });
  flag("isColourSymbolsOn", r.isColourSymbolsOn);
  return r;
}

}  // namespace UserLocalDataFormat

}  // namespace Tovik::Pigmora
