#include "player/UserLocalDataFormat.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Tovik::Pigmora {

namespace {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

constexpr int LANGUAGE_COUNT = 4;
constexpr int LEVEL_PACK_TYPES_COUNT = 10;

[[noreturn]] void Fail(const std::string& member, const std::string& problem) {
  throw UserLocalDataFormatError("member '" + member + "' " + problem);
}

int ReadInt(const json& value, const std::string& member) {
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      Fail(member, "is out of range");
    return value.get<int>();
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
      Fail(member, "is out of range");
    return static_cast<int>(n);
  }
  Fail(member, "must be a whole number");
}

bool ReadBool(const json& value, const std::string& member) {
  if (!value.is_boolean()) Fail(member, "must be true or false");
  return value.get<bool>();
}

template <class E>
E ReadEnum(const json& value, const std::string& member, int count) {
  const int n = ReadInt(value, member);
  if (n < 0 || n >= count) Fail(member, "holds " + std::to_string(n) + ", which is no value of its enumeration");
  return static_cast<E>(n);
}

// Each element of an array member, as an object; `read` takes (element, its path).
template <class T, class ReadElement>
void ReadArray(const json& value, const std::string& member, std::vector<T>& out, ReadElement read) {
  if (value.is_null()) return;  // an absent array: keep the new-player one
  if (!value.is_array()) Fail(member, "must be an array");
  std::vector<T> items;
  items.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string path = member + "[" + std::to_string(i) + "]";
    if (!value[i].is_object()) Fail(path, "must be an object");
    items.push_back(read(value[i], path));
  }
  out = std::move(items);
}

// Calls `apply(value, path)` for a member of `object` that is present.
template <class Apply>
void IfPresent(const json& object, const char* name, const std::string& prefix, Apply apply) {
  auto it = object.find(name);
  if (it != object.end()) apply(*it, prefix.empty() ? std::string(name) : prefix + "." + name);
}

LevelData ReadLevelData(const json& o, const std::string& path) {
  LevelData d;
  IfPresent(o, "levelNum", path, [&](const json& v, const std::string& m) { d.levelNum = ReadInt(v, m); });
  IfPresent(o, "starsCount", path, [&](const json& v, const std::string& m) { d.starsCount = ReadInt(v, m); });
  IfPresent(o, "isOpen", path, [&](const json& v, const std::string& m) { d.isOpen = ReadBool(v, m); });
  IfPresent(o, "packType", path, [&](const json& v, const std::string& m) {
    d.packType = ReadEnum<Enumerators::LevelPackTypes>(v, m, LEVEL_PACK_TYPES_COUNT);
  });
  return d;
}

template <class T>
T ReadShopData(const json& o, const std::string& path) {
  T d;
  IfPresent(o, "Id", path, [&](const json& v, const std::string& m) { d.Id = ReadInt(v, m); });
  IfPresent(o, "isBought", path, [&](const json& v, const std::string& m) { d.isBought = ReadBool(v, m); });
  return d;
}

template <class T>
ordered_json WriteShopData(const std::vector<T>& items) {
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
  return j.dump();
}

UserLocalData Read(std::string_view text, UserLocalData r) {
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) throw UserLocalDataFormatError("the text is not valid JSON");
  if (!j.is_object()) throw UserLocalDataFormatError("the text is not a JSON object");

  const std::string top;
  IfPresent(j, "appLanguage", top, [&](const json& v, const std::string& m) {
    r.appLanguage = ReadEnum<Enumerators::Language>(v, m, LANGUAGE_COUNT);
  });
  IfPresent(j, "currentLevel", top, [&](const json& v, const std::string& m) { r.currentLevel = ReadInt(v, m); });
  IfPresent(j, "lastLevel", top, [&](const json& v, const std::string& m) { r.lastLevel = ReadInt(v, m); });
  IfPresent(j, "lastLevelWhenFinishedAll", top,
            [&](const json& v, const std::string& m) { r.lastLevelWhenFinishedAll = ReadInt(v, m); });
  IfPresent(j, "isSoundsOn", top, [&](const json& v, const std::string& m) { r.isSoundsOn = ReadBool(v, m); });
  IfPresent(j, "isMusicOn", top, [&](const json& v, const std::string& m) { r.isMusicOn = ReadBool(v, m); });
  IfPresent(j, "isVibrateOn", top, [&](const json& v, const std::string& m) { r.isVibrateOn = ReadBool(v, m); });
  IfPresent(j, "coins", top, [&](const json& v, const std::string& m) { r.coins = ReadInt(v, m); });
  IfPresent(j, "extraHintCount", top, [&](const json& v, const std::string& m) { r.extraHintCount = ReadInt(v, m); });
  IfPresent(j, "extraMovesCount", top, [&](const json& v, const std::string& m) { r.extraMovesCount = ReadInt(v, m); });
  IfPresent(j, "tutorialBaseFinished", top,
            [&](const json& v, const std::string& m) { r.tutorialBaseFinished = ReadBool(v, m); });
  IfPresent(j, "tutorialExtraMovesFinished", top,
            [&](const json& v, const std::string& m) { r.tutorialExtraMovesFinished = ReadBool(v, m); });
  IfPresent(j, "levelsData", top,
            [&](const json& v, const std::string& m) { ReadArray(v, m, r.levelsData, ReadLevelData); });
  IfPresent(j, "currentActiveSkin", top,
            [&](const json& v, const std::string& m) { r.currentActiveSkin = ReadInt(v, m); });
  IfPresent(j, "shopSkinData", top,
            [&](const json& v, const std::string& m) { ReadArray(v, m, r.shopSkinData, ReadShopData<ShopSkinData>); });
  IfPresent(j, "currentActiveGround", top,
            [&](const json& v, const std::string& m) { r.currentActiveGround = ReadInt(v, m); });
  IfPresent(j, "shopGroundData", top, [&](const json& v, const std::string& m) {
    ReadArray(v, m, r.shopGroundData, ReadShopData<ShopGroundData>);
  });
  IfPresent(j, "isColourSymbolsOn", top,
            [&](const json& v, const std::string& m) { r.isColourSymbolsOn = ReadBool(v, m); });
  return r;
}

}  // namespace UserLocalDataFormat

}  // namespace Tovik::Pigmora
