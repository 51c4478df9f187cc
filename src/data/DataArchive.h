// The built-in board and card files, checked when the program is built, are carried by the
// program as a compact record of the data they hold, read on first use: no file is parsed at
// start-up. A structure names its members once, in a Visit function, and the same function
// writes the record (at build time) and reads it back (at run time):
//
//   template <class Archive> void Visit(Archive& archive, PinData& pin) {
//     archive(pin.name, pin.location, pin.standard, pin.direction);
//   }
//
// Texts and lists carry their lengths; numbers and enumerations are written as 64-bit
// little-endian numbers, so a record reads the same on every system.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brenvale {

class ArchiveWriter {
 public:
  template <class... T>
  void operator()(const T&... values) {
    (Put(values), ...);
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  void PutNumber(uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>((value >> (8 * i)) & 0xff);
  }
  template <class T>
  void Put(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      PutNumber(value.size());
      bytes_ += value;
    } else if constexpr (std::is_same_v<T, bool>) {
      PutNumber(value ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      PutNumber(static_cast<uint64_t>(static_cast<int64_t>(value)));
    } else if constexpr (std::is_integral_v<T>) {
      PutNumber(static_cast<uint64_t>(static_cast<int64_t>(value)));
    } else if constexpr (std::is_floating_point_v<T>) {
      const double real = value;
      uint64_t bits = 0;
      static_assert(sizeof bits == sizeof real);
      std::memcpy(&bits, &real, sizeof bits);
      PutNumber(bits);
    } else {
      PutComposite(value);
    }
  }
  template <class T>
  void PutComposite(const std::vector<T>& values) {
    PutNumber(values.size());
    for (const T& value : values) Put(value);
  }
  template <class T>
  void PutComposite(const std::optional<T>& value) {
    PutNumber(value ? 1 : 0);
    if (value) Put(*value);
  }
  template <class T>
  void PutComposite(const T& value) {
    Visit(*this, const_cast<T&>(value));
  }

  std::string bytes_;
};

class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view bytes) : bytes_(bytes) {}
  template <class... T>
  void operator()(T&... values) {
    (Get(values), ...);
  }
  // Whether every read found its bytes.
  bool Whole() const { return whole_; }

 private:
  uint64_t GetNumber() {
    if (bytes_.size() < 8) {
      whole_ = false;
      bytes_ = {};
      return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
      value |=
          static_cast<uint64_t>(static_cast<unsigned char>(bytes_[static_cast<std::size_t>(i)]))
          << (8 * i);
    }
    bytes_.remove_prefix(8);
    return value;
  }
  template <class T>
  void Get(T& value) {
    // A text read as a std::string_view is a view into the record, which must outlive it.
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      const uint64_t size = GetNumber();
      if (size > bytes_.size()) {
        whole_ = false;
        bytes_ = {};
        return;
      }
      value = T(bytes_.substr(0, static_cast<std::size_t>(size)));
      bytes_.remove_prefix(static_cast<std::size_t>(size));
    } else if constexpr (std::is_same_v<T, bool>) {
      value = GetNumber() != 0;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      value = static_cast<T>(static_cast<int64_t>(GetNumber()));
    } else if constexpr (std::is_floating_point_v<T>) {
      const uint64_t bits = GetNumber();
      double real = 0;
      std::memcpy(&real, &bits, sizeof real);
      value = static_cast<T>(real);
    } else {
      GetComposite(value);
    }
  }
  template <class T>
  void GetComposite(std::vector<T>& values) {
    const uint64_t count = GetNumber();
    // A count no record can hold is damage: the reading stops there.
    if (count > bytes_.size()) {
      whole_ = false;
      bytes_ = {};
      return;
    }
    values.resize(static_cast<std::size_t>(count));
    for (T& value : values) Get(value);
  }
  template <class T>
  void GetComposite(std::optional<T>& value) {
    if (GetNumber() == 0) {
      value.reset();
      return;
    }
    value.emplace();
    Get(*value);
  }
  template <class T>
  void GetComposite(T& value) {
    Visit(*this, value);
  }

  std::string_view bytes_;
  bool whole_ = true;
};

}  // namespace brenvale
