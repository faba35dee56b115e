/*
 * Loads resources through the manager's interface from a small tree of real files, and reads and
 * writes text files by full path. The fixture builds a folder for each test, points the global
 * resource root at it and puts the old root back afterwards. A failed resource lookup gives null,
 * while a failed text read or write throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/LoadObjectsManager.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

using namespace Tovik::Pigmora;
namespace fs = std::filesystem;

namespace {

struct NumberAsset {
  int value = 0;
};

class LoadObjectsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so tests do not share files. TearDown leaves the folder in
    // place, hence the removal of old contents below.
    root = fs::path(PIGMORA_BINARY_DIR) / "test_core_load_objects" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    fs::create_directories(root / "Prefabs");
    fs::create_directories(root / "DataBase");
    Write(root / "Prefabs/Thing.json", R"({"name": "Thing", "children": [{"name": "Part"}]})");
    Write(root / "DataBase/Table.json", R"({"rows": 3})");
    Write(root / "DataBase/Note.txt", "hello");
    Write(root / "DataBase/Seven.number", "7");
    previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);
    // Ties the type and the extension together. TearDown restores only the root, so this
    // registration stays.
    Engine::Resources::RegisterLoader<NumberAsset>({".number"}, [](const fs::path& file) {
      std::ifstream in(file);
      auto asset = std::make_shared<NumberAsset>();
      in >> asset->value;
      return asset;
    });
  }
  void TearDown() override { Engine::Resources::SetRoot(previousRoot); }

  // The temporary stream closes at the end of the statement, so the file is complete when the next
  // line runs.
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  fs::path root, previousRoot;
  LoadObjectsManager manager;
  ILoadObjectsManager& loader = manager;
};

TEST_F(LoadObjectsManagerTest, LoadsEachKindOfResourceByPathWithoutExtension) {
  // The path has no extension, so the requested type decides which kind of file is meant.
  auto thing = loader.GetObjectByPath<const Engine::Template>("Prefabs/Thing");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->Root().at("name"), "Thing");
  auto table = loader.GetObjectByPath<const nlohmann::json>("DataBase/Table");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->at("rows"), 3);
  auto note = loader.GetObjectByPath<std::string>("DataBase/Note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(*note, "hello");
  auto seven = loader.GetObjectByPath<NumberAsset>("DataBase/Seven");
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->value, 7);
}

TEST_F(LoadObjectsManagerTest, MissingResourceOrUnknownKindIsEmpty) {
  EXPECT_EQ(loader.GetObjectByPath<const Engine::Template>("Prefabs/Nothing"), nullptr);
  // Table exists, but as .json, while NumberAsset is loaded from .number files. The Unloadable
  // type below has no loader at all.
  EXPECT_EQ(loader.GetObjectByPath<NumberAsset>("DataBase/Table"), nullptr);
  struct Unloadable {};
  EXPECT_EQ(loader.GetObjectByPath<Unloadable>("DataBase/Table"), nullptr);
}

// The second text is shorter on purpose: overwriting without truncating would leave
// "secondversion, longer".
TEST_F(LoadObjectsManagerTest, TextFilesAreWrittenAndReadWhole) {
  const std::string file = (root / "save.dat").string();
  loader.SetTextByPath(file, "first version, longer");
  loader.SetTextByPath(file, "second");
  EXPECT_EQ(loader.GetTextByPath(file), "second");
}

TEST_F(LoadObjectsManagerTest, ReadingAMissingFileOrWritingIntoAMissingFolderFails) {
  const std::string missing = (root / "missing.dat").string();
  try {
    loader.GetTextByPath(missing);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // The message must name the path that could not be read.
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }
  EXPECT_THROW(loader.SetTextByPath((root / "no/such/folder/file.dat").string(), "x"), std::runtime_error);
}

}  // namespace
