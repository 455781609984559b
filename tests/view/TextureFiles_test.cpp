/*
 * Builds small TGA files in a temporary folder, loads them and checks the messages, texture names
 * and GL state that result. The fixture's environment replaces the message and warning boxes with
 * lists, so the tests can compare texts and their order. LoadTextureFile is tested for single
 * files, and LoadSceneTextures for a list, where a missing file lets the loading go on but an
 * unreadable one ends it. Only the upload test creates a GL context, because the failing files
 * must be refused before a texture is made.
 */
#include "OffscreenGl.h"
#include "TextureFiles.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const std::string Warning =
    "Some textures could not be loaded. As you don't have administrative rights, this may be the reason.";

// Fills in an 18 byte TGA header and appends the pixel data as given, even when its length does
// not match the size, which the failure cases depend on. Only the low bytes of width and height
// are written, so neither may exceed 255.
Bytes Tga(int type, int width, int height, int bits, const Bytes &pixels, int descriptor = 0, int colourMapType = 0)
{
    Bytes file(18 + pixels.size(), 0);
    file[1] = static_cast<unsigned char>(colourMapType);
    file[2] = static_cast<unsigned char>(type);
    file[12] = static_cast<unsigned char>(width);
    file[14] = static_cast<unsigned char>(height);
    file[16] = static_cast<unsigned char>(bits);
    file[17] = static_cast<unsigned char>(descriptor);
    std::copy(pixels.begin(), pixels.end(), file.begin() + 18);
    return file;
}

class TextureFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // File names are appended directly to this folder, so it must end with a slash.
        env.dataFolder = folder.path().toStdString() + "/data/";
        env.showMessage = [this](const std::string &caption, const std::string &text) {
            messages.emplace_back(caption, text);
        };
        env.showWarning = [this](const std::string &text) { warnings.push_back(text); };
        QDir(folder.path()).mkdir("data");
    }

    // Opening for writing only empties an existing file, so the cases can reuse one name. The file
    // closes on return, which puts its bytes on disk before the caller loads them.
    std::string Write(const std::string &name, const Bytes &bytes)
    {
        QFile file(QString::fromStdString(env.dataFolder + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
        return env.dataFolder + name;
    }

    QTemporaryDir folder;
    TextureEnvironment env;
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> warnings;
};

TEST_F(TextureFilesTest, MissingFolderGivesOneBoxPerFileInLoadingOrderAndClearsStaleNames)
{
    env.dataFolder = folder.path().toStdString() + "/nowhere/";
    // The values differ from 0, so the checks below show that the loader cleared them and did not
    // just leave them.
    GLuint raster = 5, mask = 6, font = 7;  // names left from an earlier, closed window
    LoadSceneTextures(env, {{"raster.tga", &raster}, {"lochmaske.tga", &mask}, {"font.tga", &font}});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"TGA Texture", "File not found  - " + env.dataFolder + "raster.tga"},
        {"TGA Texture", "File not found  - " + env.dataFolder + "lochmaske.tga"},
        {"TGA Texture", "File not found  - " + env.dataFolder + "font.tga"},
    };
    EXPECT_EQ(messages, expected);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(raster, 0u);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(font, 0u);
}

TEST_F(TextureFilesTest, ContentProblemsShowTheirBoxAndLeaveTheHandle)
{
    // The first and last texts differ only slightly and show which check refused the file: the
    // image type in the first case, the pixel depth in the last. The middle case has a valid type
    // and depth, so only its colour map flag can be the cause.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {Tga(1, 1, 1, 8, {0}), ". Only 24 and 32bit TGA supported."},
        {Tga(2, 1, 1, 24, {1, 2, 3}, 0, 1), ". Colormapped TGA files not supported."},
        {Tga(2, 1, 1, 16, {1, 2}), ". Only 24 and 32 bit TGA files supported."},
    };
    for (const auto &[bytes, tail] : cases) {
        messages.clear();
        const std::string path = Write("bad.tga", bytes);
        // Loading a single file must leave the handle alone on failure; LoadSceneTextures, by
        // contrast, sets its names to 0.
        GLuint handle = 42;
        LoadTextureFile(path, handle, env);
        ASSERT_EQ(messages.size(), 1u) << tail;
        EXPECT_EQ(messages[0].first, "TGA File Error");
        EXPECT_EQ(messages[0].second, "Couldn't load \"" + path + "\"" + tail);
        EXPECT_EQ(handle, 42u);
    }
}

TEST_F(TextureFilesTest, ShortOrEmptyPixelDataCannotBeRead)
{
    // The first file has 11 of the 2 x 2 x 3 = 12 bytes it needs. In the second, the packet byte
    // 0xff stands for a run of 128 pixels, far short of 255 x 255 = 65,025. The third has bytes
    // enough, but a width of 0 leaves no picture.
    const std::vector<Bytes> cases = {
        Tga(2, 2, 2, 24, Bytes(11, 0)),
        Tga(10, 255, 255, 32, {0xff, 1, 2, 3, 4}),
        Tga(2, 0, 2, 24, Bytes(12, 0)),
    };
    for (const Bytes &bytes : cases) {
        messages.clear();
        const std::string path = Write("short.tga", bytes);
        GLuint handle = 42;
        LoadTextureFile(path, handle, env);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"TGA File Error", "Couldn't read file \"" + path + "\"."}};
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(handle, 42u);
    }
}

TEST_F(TextureFilesTest, UnreadableFileShowsTheWarningOnceAndSkipsTheRest)
{
    // A folder where a file should be exists but cannot be read as one; a header cut short
    // fails the same way.
    for (const bool asFolder : {true, false}) {
        messages.clear();
        warnings.clear();
        // The name may be a folder left by the previous round. Each of the two calls removes only
        // its own kind and fails harmlessly on the other, so the name is free for this round.
        QFile::remove(QString::fromStdString(env.dataFolder + "schlitze.tga"));
        QDir(QString::fromStdString(env.dataFolder)).rmdir("schlitze.tga");
        // 17 bytes are one short of a TGA header.
        if (asFolder)
            QDir(QString::fromStdString(env.dataFolder)).mkdir("schlitze.tga");
        else
            Write("schlitze.tga", Bytes(17, 0));
        // Both names must end as 0, including that of the file never tried, so the whole list is
        // cleared whichever entry fails.
        GLuint slits = 3, font = 4;
        LoadSceneTextures(env, {{"schlitze.tga", &slits}, {"font.tga", &font}});
        EXPECT_TRUE(messages.empty()) << "font.tga is missing and must not have been tried";
        EXPECT_EQ(warnings, std::vector<std::string>{Warning});
        EXPECT_EQ(slits, 0u);
        EXPECT_EQ(font, 0u);
    }
}

TEST_F(TextureFilesTest, UploadsRowsInStoredOrderWithLoaderState)
{
    OffscreenGl gl;
    // 2 x 2 at 24 bits: rows of 6 bytes, which GL's default unpack alignment would skew.
    const std::string path24 = Write("rgb.tga", Tga(2, 2, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0x20));
    GLuint handle = 0;
    LoadTextureFile(path24, handle, env);
    ASSERT_TRUE(messages.empty());
    ASSERT_NE(handle, 0u);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // The loader leaves its texture bound, and the queries below read from that binding.
    EXPECT_EQ(static_cast<GLuint>(bound), handle);
    unsigned char texels[12] = {};
    // With the default alignment of 4, GL would pad the first 6 byte row to 8 and write 14 bytes
    // into an array of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    // TGA stores blue first, so the bytes 1, 2, 3 come back as red 3, green 2, blue 1. The rows
    // keep their order in the file.
    const Bytes expected = {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10};
    EXPECT_EQ(Bytes(texels, texels + 12), expected);

    GLint value = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(value, GL_MODULATE);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
        EXPECT_EQ(value, GL_LINEAR);
    }
    for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
        EXPECT_EQ(value, GL_REPEAT);
    }
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 4) << "the loader must restore the unpack alignment";

    // The packet byte 0x81 repeats one pixel of four bytes twice, which fills the 2 x 1 picture.
    const std::string path32 = Write("rgba.tga", Tga(10, 2, 1, 32, {0x81, 10, 20, 30, 40}));
    LoadTextureFile(path32, handle, env);
    // A size above 0 shows that the texture was stored with an alpha channel.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &value);
    EXPECT_GT(value, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Qt knows the program's folder only while an application object exists, so the test program must
// have created one before this runs.
TEST(DefaultTextureEnvironment, LooksBesideTheExecutable)
{
    EXPECT_EQ(DefaultTextureEnvironment().dataFolder,
              QCoreApplication::applicationDirPath().toStdString() + "/data/");
}

} // namespace
