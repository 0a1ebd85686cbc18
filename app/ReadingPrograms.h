#pragma once
// The reading programs that are part of the build, handed to the main window: each program button and
// caption then opens its program's question window. Used by the program and by the tests that drive the
// whole program.
class frmMDI;

void wireReadingPrograms(frmMDI& mainWindow);
