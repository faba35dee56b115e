#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/ImageDecode.h"
#include "engine/render/Texture.h"
#include "support/ScratchFolder.h"

using namespace Engine;

namespace {

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG whose header (with a correct checksum) claims `width` x `height` pixels, followed by a
// kilobyte of nothing: the shape of a file that made the decoder reserve gigabytes for pixels
// that are not there.
std::string LyingPng(std::uint32_t width, std::uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  const auto be32 = [&png](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xff));
  };
  be32(13);
  png += "IHDR";
  be32(width);
  be32(height);
  png += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  be32(Crc32(png.substr(12)));
  png += std::string(1200, '\0');
  return png;
}

TEST(ImageDecodeTest, APngClaimingMoreThanTheLimitIsRefusedBeforeDecoding) {
  struct Case {
    std::uint32_t width, height;
    const char* problem;
  };
  const Case cases[] = {
      {30000, 30000, "its header claims 30000 x 30000 pixels, more than 8192 x 8192"},
      {8193, 1, "its header claims 8193 x 1 pixels, more than 8192 x 8192"},
      {0xffffffffu, 0xffffffffu, "its header claims 4294967295 x 4294967295 pixels"},
      {0, 10, "its header claims 0 x 10 pixels"},
  };
  TestSupport::ScratchFolder folder;
  for (const Case& c : cases) {
    const std::string bytes = LyingPng(c.width, c.height);
    std::string problem;
    EXPECT_EQ(ImageDecode::Decode(bytes, problem), nullptr);
    EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    // Loading the file names it, for textures and for pictures alike.
    const auto file = folder.Write("lying.png", bytes);
    std::string error;
    EXPECT_EQ(Texture::LoadFile(file, &error), nullptr);
    EXPECT_EQ(error, "cannot read image " + file.string() + ": " + problem);
    Image image;
    EXPECT_FALSE(Image::LoadPng(file, image, &error));
    EXPECT_NE(error.find(c.problem), std::string::npos);
  }
  // A JPEG's frame header is read for its size too; other formats are not decoded at all.
  const std::string lyingJpeg("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\xea\x60\xea\x60\x03", 18);
  EXPECT_EQ(ImageDecode::CheckHeader(lyingJpeg), "its header claims 60000 x 60000 pixels, more than 8192 x 8192");
  EXPECT_EQ(ImageDecode::CheckHeader("<svg xmlns='http://www.w3.org/2000/svg'/>"),
            "it is not a PNG, JPEG or BMP image");
  // Within the limits the header passes; the decoder then finds the data missing.
  std::string problem;
  EXPECT_EQ(ImageDecode::CheckHeader(LyingPng(8192, 8192)), "");
  EXPECT_EQ(ImageDecode::Decode(LyingPng(64, 64), problem), nullptr);
  EXPECT_FALSE(problem.empty());
}

// A picture written and read back is the same picture; a folder or a device is no image.
TEST(ImageDecodeTest, ARealPictureRoundTripsAndOtherFilesAreRefused) {
  TestSupport::ScratchFolder folder;
  Image image;
  image.width = 3;
  image.height = 2;
  for (int i = 0; i < 6; ++i) image.rgba.insert(image.rgba.end(), {std::uint8_t(40 * i), 7, 200, 255});
  ASSERT_TRUE(image.SavePng(folder / "small.png"));
  Image back;
  ASSERT_TRUE(Image::LoadPng(folder / "small.png", back));
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.rgba, image.rgba);
  std::string error;
  EXPECT_EQ(Texture::LoadFile(folder.Path(), &error), nullptr);
  EXPECT_NE(error.find("it is not a regular file"), std::string::npos) << error;
  EXPECT_EQ(Texture::LoadFile("/dev/zero", &error), nullptr);
  EXPECT_NE(error.find("it is not a regular file"), std::string::npos) << error;
}

}  // namespace
