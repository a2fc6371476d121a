#pragma once

#include <QString>

// The folder where the program keeps its settings file and the pages it saves as PDF: the folder
// it was started in, unless that is the root folder or cannot be written (as when a desktop menu
// starts it from "/"); then the home folder.
QString workingFolderFor(const QString &startFolder, const QString &homeFolder);

// Moves the process into workingFolderFor(its current folder, the home folder) and returns the
// folder it is in afterwards.
QString settleWorkingFolder();
