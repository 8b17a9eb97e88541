// What every table reader declares: its class name, which read errors give, and its single instance, which lives
// with the running game.
#pragma once

#define VR_EXCEL_READER(ClassName)                                \
    std::string_view Name() const override { return #ClassName; } \
    static ClassName& Instance();
