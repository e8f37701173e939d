#pragma once

#include <QString>

namespace varrowby {

// What the program asks of the desktop. Nothing goes through a command shell.
class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a folder in the desktop's file browser.
    virtual void openFolder(const QString& path) = 0;
    // Opens a web address in the user's browser.
    virtual void openUrl(const QString& address) = 0;
    // The desktop folder without a final "/", or the empty text when there is none.
    virtual QString desktopFolder() = 0;
    // Opens a file in the desktop's default program for it.
    virtual void openFile(const QString& path) = 0;
    // Shows a file in its folder, selected where the file manager can.
    virtual void showInFolder(const QString& path) = 0;
};

}  // namespace varrowby
