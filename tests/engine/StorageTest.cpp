/*
 * Saves, reads and cleans up text files on the real disk and checks that a save either replaces
 * the whole file or leaves the old one as it was. The fixture gives each test a folder named after
 * it and points Storage there. A FileSystem subclass can make one step of a save fail, handed over
 * either through Storage's process-wide override or as an argument to AtomicFile. Folder and
 * override are both shared state, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Storage.h"
#include "engine/platform/StorageError.h"
#include "engine/runtime/Log.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The real file system with one step made to fail as the OS would report it.
enum class Step { None, Create, Write, Sync, Close, Rename, SyncFolder };

// Each override either forwards to the real FileSystem or answers as a failed system call does,
// with -1 and errno set. Use a new object for each attempted save, since the partial write happens
// only once per object.
class FailingFileSystem : public FileSystem {
 public:
  Step failAt = Step::None;
  // Tests look for the strerror text of this code in the exception, so changing the default
  // changes what they must search for.
  int error = ENOSPC;

  int CreateTemporary(const fs::path& folder, const std::string& prefix, mode_t mode, fs::path& path) override {
    if (failAt == Step::Create) return Fail();
    return FileSystem::CreateTemporary(folder, prefix, mode, path);
  }
  // The first call really writes half the bytes and returns that shorter count; the next call
  // fails. With the 100000-byte text, 50000 bytes land in the temporary file, so a writer must
  // both continue after a short write and clean up after the error that follows.
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (failAt != Step::Write) return FileSystem::Write(fd, data, size);
    // Part of the text reaches the disk before the disk fills up.
    if (!_wrotePart) {
      _wrotePart = true;
      return FileSystem::Write(fd, data, size / 2);
    }
    return Fail();
  }
  int Sync(int fd) override { return failAt == Step::Sync ? Fail() : FileSystem::Sync(fd); }
  int Close(int fd) override {
    // The descriptor is closed for real even when a failure is to be reported; otherwise each
    // simulated failure would leak one.
    const int result = FileSystem::Close(fd);
    return failAt == Step::Close ? Fail() : result;
  }
  // On failure nothing is moved: the target keeps its old content and the temporary file is still
  // there for the caller to remove.
  int Rename(const fs::path& from, const fs::path& to) override {
    return failAt == Step::Rename ? Fail() : FileSystem::Rename(from, to);
  }
  int SyncFolder(const fs::path& folder) override {
    return failAt == Step::SyncFolder ? Fail() : FileSystem::SyncFolder(folder);
  }

 private:
  // Sets errno as the last thing before returning, so no other call can overwrite it before the
  // caller reads it.
  int Fail() {
    errno = error;
    return -1;
  }
  bool _wrotePart = false;
};

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        fs::path(PIGMORA_BINARY_DIR) / "test-storage" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left but does not create the folder: tests rely on it being
    // absent until Storage is first asked for it.
    fs::remove_all(folder);
    Storage::SetDataDir(folder);
  }
  void TearDown() override {
    Storage::SetDataDir({});
    // Runs after the test body's locals are gone, so an override still pointing at a local
    // FailingFileSystem must be dropped before the next test touches a file.
    Storage::SetFileSystemForTesting(nullptr);
  }
  // A directory is listed in no particular order, so tests expecting several names sort the result
  // first.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }
  fs::path folder;
};

TEST_F(StorageTest, DataDirIsCreatedAndHoldsTheFiles) {
  EXPECT_FALSE(fs::exists(folder));
  // Asking for a path creates the data folder as a side effect, which the next line checks.
  const fs::path file = Storage::PathOf("data.dat");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(file, folder / "data.dat");
  EXPECT_EQ(Storage::PersistentDataPath(), folder.string());
  EXPECT_FALSE(Storage::Exists(file));

  Storage::WriteAllText(file, R"({"coins":120})");
  EXPECT_TRUE(Storage::Exists(file));
  EXPECT_EQ(Storage::ReadAllText(file), R"({"coins":120})");
  Storage::WriteAllText(file, R"({"coins":5})");  // shorter: nothing of the old text stays
  EXPECT_EQ(Storage::ReadAllText(file), R"({"coins":5})");
  Storage::WriteAllText(file, "");
  EXPECT_EQ(Storage::ReadAllText(file), "");
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"data.dat"}) << "no temporary file is left behind";
}

TEST_F(StorageTest, WithoutADataDirTheFolderIsTheUsersPreferenceFolder) {
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned. From here on `previous`
  // serves only to tell an unset variable from an empty one.
  const std::string saved = previous ? previous : "";
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  // An empty path cancels the folder chosen in SetUp, so the platform's own choice is used.
  Storage::SetDataDir({});
  const fs::path dir = Storage::DataDir();
  if (previous)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  // The empty last part makes the expected path end in a separator, and path comparison tells the
  // two forms apart. PersistentDataPath drops that separator, so its last character is the final
  // letter of the folder name.
  EXPECT_EQ(dir, folder / "Tovik" / "Pigmora" / "");
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(Storage::PersistentDataPath().back(), 'a') << "no trailing separator";
}

TEST_F(StorageTest, FailedReplaceLeavesTheOldFileIntactAndNamesFileAndError) {
  const fs::path file = Storage::PathOf("data.dat");
  const std::string old = R"({"coins":120,"extraHintCount":2})";
  Storage::WriteAllText(file, old);
  const std::string longer(100000, 'x');  // long enough that a write comes in pieces

  // These are the steps up to and including the rename. SyncFolder is not among them because by
  // then the new file is already in place; the next test covers it.
  for (Step step : {Step::Create, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    FailingFileSystem failing;
    failing.failAt = step;
    Storage::SetFileSystemForTesting(&failing);
    try {
      Storage::WriteAllText(file, longer);
      ADD_FAILURE() << "a failed write must be reported";
    } catch (const StorageError& e) {
      EXPECT_EQ(e.File(), file.string());
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::strerror(ENOSPC)), std::string::npos) << e.what();
    }
    // Back to the real file system before `failing` goes out of scope, and so that the checks read
    // what is truly on disk.
    Storage::SetFileSystemForTesting(nullptr);
    EXPECT_EQ(Storage::ReadAllText(file), old);
    // The temporary file of the failed attempt must be gone too, whichever step failed.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"data.dat"});
  }
}

TEST_F(StorageTest, FolderSyncFailureAfterTheRenameIsALogLineNotALostSave) {
  const fs::path file = Storage::PathOf("data.dat");
  FailingFileSystem failing;
  // This step comes after the rename, so the new text can already be read. An exception here would
  // tell the caller that a save failed although it took effect.
  failing.failAt = Step::SyncFolder;
  failing.error = EINVAL;  // what some file systems answer for a folder
  Storage::SetFileSystemForTesting(&failing);
  std::vector<std::string> lines;
  const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_NO_THROW(Storage::WriteAllText(file, "new"));
  // The listener writes into a local vector by reference, so it is removed before that vector goes
  // away.
  Log::RemoveListener(listener);
  EXPECT_EQ(Storage::ReadAllText(file), "new");
  // An ASSERT, because the next line indexes the vector and must not run when it is empty.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(folder.string()), std::string::npos) << lines[0];
}

// What a replace killed mid-write leaves (its temporary file) is removed; nothing else is.
TEST_F(StorageTest, LeftoversOfUnfinishedReplacesAreRemovedAndNothingElse) {
  const fs::path file = Storage::PathOf("data.dat");
  Storage::WriteAllText(file, "record");
  // A leftover is a dot, the full file name, ".tmp-" and exactly six characters. Only the first
  // two names match; the others have five or eight characters, belong to another file, lack the
  // leading dot or have another ending.
  for (const char* name :
       {".data.dat.tmp-a1B2c3", ".data.dat.tmp-zzzzzz", ".data.dat.tmp-short", ".data.dat.tmp-toolong1",
        ".level.json.tmp-a1B2c3", "data.dat.tmp-a1B2c3", "data.dat.corrupt"})
    std::ofstream(folder / name) << "x";
  EXPECT_EQ(AtomicFile::RemoveLeftovers(file), 2);
  auto names = FilesInFolder();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".data.dat.tmp-short", ".data.dat.tmp-toolong1", ".level.json.tmp-a1B2c3",
                                             "data.dat", "data.dat.corrupt", "data.dat.tmp-a1B2c3"}));
  EXPECT_EQ(Storage::ReadAllText(file), "record");
  // A folder that does not exist counts as nothing to remove, not as an error.
  EXPECT_EQ(AtomicFile::RemoveLeftovers(folder / "missing-folder" / "data.dat"), 0);
}

TEST_F(StorageTest, ReplaceKeepsTheFilesPermissions) {
  const fs::path file = Storage::PathOf("level.json");
  Storage::WriteAllText(file, "a");
  // A file made for the first time gets 0644. A later save renames a different file over it, so
  // the old file's mode has to be carried across or the 0600 set below would be lost.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0644));
  fs::permissions(file, fs::perms(0600));
  Storage::WriteAllText(file, "b");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));
}

TEST_F(StorageTest, ReplaceKeepingBackupKeepsThePreviousContentOneStepBack) {
  const fs::path file = Storage::PathOf("Level_02.json");
  const fs::path backup = folder / "Level_02.json.bak";
  AtomicFile::ReplaceKeepingBackup(file, "v1");
  EXPECT_EQ(Storage::ReadAllText(file), "v1");
  EXPECT_FALSE(fs::exists(backup)) << "a new file has nothing to keep";
  AtomicFile::ReplaceKeepingBackup(file, "v2");
  AtomicFile::ReplaceKeepingBackup(file, "v3");
  EXPECT_EQ(Storage::ReadAllText(file), "v3");
  // Only one step back is kept: after v1, v2, v3 the backup holds v2 and v1 is gone.
  EXPECT_EQ(Storage::ReadAllText(backup), "v2");
  // Saving what the file already holds keeps the backup of the last real change.
  AtomicFile::ReplaceKeepingBackup(file, "v3");
  EXPECT_EQ(Storage::ReadAllText(backup), "v2");

  // A failed write of the backup leaves both files as they were.
  for (Step step : {Step::Create, Step::Write, Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    FailingFileSystem failing;
    failing.failAt = step;
    // The failing file system is passed to this call alone, so the reads below go through the real
    // one.
    EXPECT_THROW(AtomicFile::ReplaceKeepingBackup(file, "v4", failing), StorageError);
    EXPECT_EQ(Storage::ReadAllText(file), "v3");
    EXPECT_EQ(Storage::ReadAllText(backup), "v2");
  }
  std::vector<std::string> names = FilesInFolder();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Level_02.json", "Level_02.json.bak"}));
}

TEST_F(StorageTest, ReadingAMissingFileNamesItAndTheReason) {
  const fs::path file = Storage::PathOf("missing.dat");
  try {
    Storage::ReadAllText(file);
    ADD_FAILURE() << "reading a missing file must fail";
  } catch (const StorageError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(std::strerror(ENOENT)), std::string::npos) << e.what();
  }
}

TEST_F(StorageTest, WritingIntoAMissingFolderFailsNamingTheFile) {
  const fs::path file = folder / "no-such-folder" / "data.dat";
  // Creates the data folder itself, which building the path by hand did not do. That leaves
  // "no-such-folder" as the only missing part.
  Storage::DataDir();
  try {
    AtomicFile::Replace(file, "x");
    ADD_FAILURE() << "a missing folder must be reported";
  } catch (const StorageError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
}

TEST_F(StorageTest, DataDirThatIsAFileIsReported) {
  // SetUp removed the folder, and its parent may not exist yet on a first run; without the parent
  // the file below could not be created.
  fs::create_directories(folder.parent_path());
  // The unnamed stream is closed at the end of this statement, so the file exists before DataDir
  // looks at the path.
  std::ofstream(folder) << "not a folder";
  EXPECT_THROW(Storage::DataDir(), StorageError);
  fs::remove(folder);
}

}  // namespace
