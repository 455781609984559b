#pragma once

#include <GL/gl.h>

#include <functional>
#include <initializer_list>
#include <string>

// Where a model window finds its images and how it tells the user about them.
struct TextureEnvironment {
    std::string dataFolder;  // ends with a separator
    // A plain box with one OK button: caption, text.
    std::function<void(const std::string &caption, const std::string &text)> showMessage;
    // The warning shown when a load fails in a way the loader does not handle itself.
    std::function<void(const std::string &text)> showWarning;
};

// The program's data folder (DataFolder.h), with real message boxes.
TextureEnvironment DefaultTextureEnvironment();

struct TextureFileRequest {
    const char *fileName;  // inside the data folder, e.g. "font.tga"
    GLuint *handle;
};

// Loads one TGA file into a new texture of the current context and stores its name in handle.
// Problems with the file's content are shown through env.showMessage and leave handle alone;
// a file that exists but cannot be opened or whose header cannot be read throws.
void LoadTextureFile(const std::string &path, GLuint &handle, const TextureEnvironment &env);

// Loads a window's files in order inside one protected block: the first thrown error skips the
// rest and shows the warning once.
void LoadSceneTextures(const TextureEnvironment &env, std::initializer_list<TextureFileRequest> files);

// Deletes a window's textures from the current context and sets their names back to 0. The
// context shares its names with the main window's, so a texture left behind outlives the window.
void ReleaseSceneTextures(std::initializer_list<GLuint *> handles);
