// The singleton bases are templates; this unit gives the shell library an object file and
// checks that the headers stand on their own.
#include "shell/MonoSingleton.h"
#include "shell/RootSceneHelper.h"
#include "shell/Singleton.h"
#include "shell/TempValueHolder.h"
