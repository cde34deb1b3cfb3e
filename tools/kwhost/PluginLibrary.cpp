/*
 * Loads a plug-in library, with LoadLibraryA on Windows or dlopen elsewhere, and keeps its handle
 * until the object is destroyed. It then looks up entry symbols in that library. findEntry returns
 * null until open has succeeded.
 */
#include "PluginLibrary.h"

#if defined(_WIN32)
 #include <windows.h>
#else
 #include <dlfcn.h>
#endif

#include <sys/stat.h>

PluginLibrary::~PluginLibrary()
{
    if (handle == nullptr)
        return;

   #if defined(_WIN32)
    FreeLibrary ((HMODULE) handle);
   #else
    dlclose (handle);
   #endif
}

bool PluginLibrary::open (const std::string& path, std::string& error)
{
    struct stat info {};
    // The file is checked first so that a missing path gets its own message instead of the
    // loader's.
    if (stat (path.c_str(), &info) != 0)
    {
        error = "no such file: " + path;
        return false;
    }

   #if defined(_WIN32)
    handle = (void*) LoadLibraryA (path.c_str());
    if (handle == nullptr)
        error = "cannot load library " + path + " (error " + std::to_string ((unsigned long) GetLastError()) + ")";
   #else
    // RTLD_NOW resolves every symbol at load time, so a library with unresolved symbols fails here
    // rather than mid-run. RTLD_LOCAL keeps its symbols out of later lookups in other libraries.
    handle = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        const char* reason = dlerror();
        error = "cannot load library: " + std::string (reason != nullptr ? reason : path.c_str());
    }
   #endif

    return handle != nullptr;
}

PluginLibrary::EntryFunction PluginLibrary::findEntry (const char* name) const
{
    if (handle == nullptr)
        return nullptr;

   #if defined(_WIN32)
    return reinterpret_cast<EntryFunction> (reinterpret_cast<void*> (GetProcAddress ((HMODULE) handle, name)));
   #else
    return reinterpret_cast<EntryFunction> (dlsym (handle, name));
   #endif
}
