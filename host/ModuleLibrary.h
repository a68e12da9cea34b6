#pragma once
// The module as the host sees it: a shared library opened by path, whose
// twelve exports are found by name. Nothing of the module's headers is used.

#include "ComStr.h"

#include <QString>
#include <cstdint>

class ModuleLibrary {
public:
    using LoadW = uint32_t (*)(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                               const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                               const char16_t*);
    using Load = uint32_t (*)(BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR);
    using Procedure = void (*)();
    using GetText = BSTR (*)();
    using GetTextW = const char16_t* (*)(const char16_t**);
    using Resize = void (*)(int32_t, int32_t);
    using ResizeHeight = void (*)(int32_t);
    using ResizeW = void (*)(const char16_t*, const char16_t*);

    struct Exports {
        LoadW ZOpLoadDllW = nullptr;
        Load ZOpLoadDll = nullptr;
        Procedure ZOpUnLoadDll = nullptr;
        GetText getServerGuidNet = nullptr;
        GetText getServerNameNet = nullptr;
        GetText getServerPublicT = nullptr;
        GetTextW getServerGuidNetW = nullptr;
        GetTextW getServerNameNetW = nullptr;
        GetTextW getServerPublicTW = nullptr;
        Resize CambiarTamano = nullptr;
        ResizeHeight CambiarAltura = nullptr;
        ResizeW CambiarTamanoW = nullptr;
    };

    ModuleLibrary() = default;
    // Closes the library if it is still open (the module must be unloaded).
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Opens the library and finds every export; raises Exception with the
    // reason when the file cannot be loaded or an export is missing.
    void Open(const QString& path);
    // Closes the library; call the module's unload export first.
    void Close();
    bool IsOpen() const { return FHandle != nullptr; }
    const Exports& Functions() const { return FExports; }

    // libZNmVemdo.so beside the running program.
    static QString DefaultPath();

private:
    void* FHandle = nullptr;
    Exports FExports;
};
