// Brenvale's own reasons why a file call was refused, as error codes beside the system's, so
// that a message can give either in the same words.
#pragma once

#include <system_error>

namespace brenvale {

enum class FileError {
  ForeignLink = 1,  // a folder's path ends in a symbolic link that another user owns
  LinkInPlace,      // a symbolic link stands where a file is to be written
  NotRegular,       // something other than a regular file stands there
  ReadOnly,         // the file is read-only
  DamagedJournal,   // the record of an interrupted replacement cannot be read
  UnsafeName,       // a file name the replacement cannot record
  LockIsLink,       // a symbolic link stands in the place of a folder's lock file
};

const std::error_category& FileErrorCategory();
std::error_code MakeFileError(FileError error);

}  // namespace brenvale
