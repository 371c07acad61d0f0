// The FILE of `editeur FILE`: a host path of a text file (one that shows as
// NAME.TXT on its drive, or a new file named NAME or NAME.TXT in any case),
// turned into the DOS name the editor loads it under, drive letter included.
#pragma once

#include <optional>
#include <string>

#include "frontends/host/host_options.h"

// The folder of FILE is the drive whose folder it is (A, the working
// directory, unless --drive gives another); a folder that is no drive
// becomes the first free one from B, added to options.drives. Nothing, with
// error set, when the name is no DOS text name, the folder does not exist or
// no drive is free. The file itself may be missing: the document is then
// new, with that name.
std::optional<std::string> documentDosName(HostOptions& options, std::string& error);
