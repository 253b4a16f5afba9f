// One clear line and status 1, instead of Qt's advice and an abort, when no display can be opened.
#pragma once

namespace pilvoro {

// Made just before the application object: until release(), Qt's messages are held back. If Qt can open no
// display, or opens a platform with no screen, it prints "pilvoro: cannot open a display (what was tried)" and
// ends the program with status 1; otherwise release() hands the held messages on, as Qt would have printed them.
class DisplayFailureReport {
public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;

    void release();
};

}  // namespace pilvoro
