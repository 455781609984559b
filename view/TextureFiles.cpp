#include "TextureFiles.h"

#include "DataFolder.h"
#include "PlainMessage.h"
#include "TgaDecoder.h"

#include <GL/glu.h>
#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <stdexcept>

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction. The lookup happens in Translated when a
// message is needed, and finds it only under the same "TextureFiles" context.
const char *const LoaderCaption = QT_TRANSLATE_NOOP("TextureFiles", "TGA File Error");
const char *const WarningText = QT_TRANSLATE_NOOP(
    "TextureFiles",
    "Some textures could not be loaded. As you don't have administrative rights, this may be the reason.");

// The message in the user's language, the file's path in place of %1.
std::string Translated(const char *source, const std::string &path = {})
{
    QString text = QCoreApplication::translate("TextureFiles", source);
    if (!path.empty())
        text = text.arg(QString::fromStdString(path));
    return text.toStdString();
}

std::string ProblemText(TgaStatus status, const std::string &path)
{
    // HeaderTooShort does not get this far, as LoadTextureFile throws for it first. EmptyImage and
    // DataTooShort share the default text.
    switch (status) {
    case TgaStatus::UnsupportedType:
        return Translated(QT_TRANSLATE_NOOP("TextureFiles", "Couldn't load \"%1\". Only 24 and 32bit TGA supported."), path);
    case TgaStatus::ColourMapped:
        return Translated(QT_TRANSLATE_NOOP("TextureFiles", "Couldn't load \"%1\". Colormapped TGA files not supported."), path);
    case TgaStatus::UnsupportedDepth:
        return Translated(QT_TRANSLATE_NOOP("TextureFiles", "Couldn't load \"%1\". Only 24 and 32 bit TGA files supported."), path);
    default:
        // An empty image cannot be read any more than a truncated one.
        return Translated(QT_TRANSLATE_NOOP("TextureFiles", "Couldn't read file \"%1\"."), path);
    }
}

// The errors the loader leaves to its caller: the file is there but unusable at the OS level.
QByteArray ReadWholeFile(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path);
    // An empty file gives an empty array, which the decoder answers with HeaderTooShort.
    return file.readAll();
}

GLuint UploadTexture(const TgaImage &image)
{
    const bool withAlpha = image.bytesPerPixel == 4;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // 24-bit rows are not 4-byte aligned in general; the decoder packs them tightly.
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    // With an alignment of 4, OpenGL would expect a row of 3 RGB pixels to take 12 bytes instead
    // of its 9, and each later row would be read from the wrong place.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, withAlpha ? GL_RGBA : 3, image.width, image.height,
                      withAlpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
    // The alignment is context state, so other uploads would inherit the 1 if it were not put
    // back.
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    return name;
}

// Without a parent, both boxes are modal to the whole application.
void ShowPlainBox(const std::string &caption, const std::string &text)
{
    ShowPlainMessage(nullptr, QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text));
}

void ShowWarningBox(const std::string &text)
{
    ShowPlainMessage(nullptr, QMessageBox::Warning, QCoreApplication::translate("TextureFiles", "Warning"),
                     QString::fromStdString(text));
}

} // namespace

TextureEnvironment DefaultTextureEnvironment()
{
    return {ProgramDataFolder(), ShowPlainBox, ShowWarningBox};
}

void LoadTextureFile(const std::string &path, GLuint &handle, const TextureEnvironment &env)
{
    std::error_code ignored;
    // The overload with an error code does not throw: a path that cannot be examined counts as not
    // found and gets the message below.
    if (!std::filesystem::exists(PathFromUtf8(path), ignored)) {
        env.showMessage(Translated(QT_TRANSLATE_NOOP("TextureFiles", "TGA Texture")),
                        Translated(QT_TRANSLATE_NOOP("TextureFiles", "File not found  - %1"), path));
        return;
    }
    const QByteArray bytes = ReadWholeFile(path);
    // The span only views bytes, which therefore has to outlive the call; the decoded image owns
    // its pixels.
    const TgaDecodeResult decoded = DecodeTga(
        std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    // Thrown rather than shown, so within LoadSceneTextures a short header also skips the
    // remaining files. The statuses handled below cost just this one texture.
    if (decoded.status == TgaStatus::HeaderTooShort)
        throw std::runtime_error("cannot read the header of " + path);
    if (decoded.status != TgaStatus::Ok) {
        env.showMessage(Translated(LoaderCaption), ProblemText(decoded.status, path));
        return;
    }
    handle = UploadTexture(decoded.image);
}

void LoadSceneTextures(const TextureEnvironment &env, std::initializer_list<TextureFileRequest> files)
{
    // A name kept from an earlier window belongs to a context that is gone; here it could
    // mean some other texture, so a failed load must leave 0 instead.
    for (const TextureFileRequest &file : files)
        *file.handle = 0;
    // If the second of three files throws, the first keeps its texture and the other two handles
    // stay 0 from the loop above.
    try {
        for (const TextureFileRequest &file : files)
            LoadTextureFile(env.dataFolder + file.fileName, *file.handle, env);
    } catch (const std::exception &) {
        env.showWarning(Translated(WarningText));
    }
}

void ReleaseSceneTextures(std::initializer_list<GLuint *> handles)
{
    // Resetting each name makes a repeated release, or one after a failed load, do nothing.
    for (GLuint *handle : handles) {
        glDeleteTextures(1, handle);  // name 0 is ignored
        *handle = 0;
    }
}
