#pragma once

#include <QString>

// The folder where the program reads and keeps its settings file and saves its pages: the folder
// it was started in, unless that is the root folder or cannot be read (as when a desktop menu
// starts it from "/"); then the home folder. A class folder that can be read but not written
// stays the working folder: its settings are read from it.
QString workingFolderFor(const QString &startFolder, const QString &homeFolder);

// Where a file that must be written and told about (a page saved as PDF) goes: the working
// folder when new files can be made in it, otherwise the home folder.
QString folderForNewFiles(const QString &workingFolder, const QString &homeFolder);

// Moves the process into workingFolderFor(its current folder, the home folder) and returns the
// folder it is in afterwards.
QString settleWorkingFolder();
