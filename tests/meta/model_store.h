#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/file_store.h"

namespace fern {

// A folder that misbehaves on purpose. Any one call can fail, or be done and then reported as failed (a lost reply);
// the process can die at a call, after which nothing reaches the disk; and a power cut keeps what the last folder sync
// made sure of with any subset of the changes made since, as a disk that writes its queue in any order would. A sync
// that fails has given up on that queue: none of it ever reaches the disk, though the folder shows it until a cut.
//
// Calls are counted from 0: every lookup, read, write, rename, removal and sync is a step. A lookup that fails can
// tell neither way.
class ModelStore : public FileStore {
 public:
  using Files = std::map<std::string, std::string>;
  enum class Fault { fails, doneButReportedFailed };

  explicit ModelStore(const Files& start = {}) : files(start), synced_(start) {}

  Presence Look(const std::string& name) const override {
    const int step = calls++;
    if (Dead(step) || step == faultAt) {
      lastError_ = "Input/output error";
      return Presence::unknown;
    }
    return files.contains(name) ? Presence::present : Presence::absent;
  }

  std::optional<std::string> Read(const std::string& name) const override {
    const int step = calls++;
    if (Dead(step) || step == faultAt || unreadable.contains(name)) return std::nullopt;
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  }

  bool Write(const std::string& name, std::string_view bytes) override {
    return Changing([&] {
      unreadable.erase(name);
      files[name] = bytes;
      unsynced_.push_back({{name, std::string(bytes)}});
      return true;
    });
  }

  bool Rename(const std::string& from, const std::string& to) override {
    return Changing([&] {
      const auto found = files.find(from);
      if (found == files.end()) return false;
      const std::string bytes = found->second;
      files.erase(found);
      files[to] = bytes;
      if (unreadable.erase(from) > 0) {
        unreadable.insert(to);
      } else {
        unreadable.erase(to);
      }
      unsynced_.push_back({{from, std::nullopt}, {to, bytes}});
      return true;
    });
  }

  bool Remove(const std::string& name) override {
    return Changing([&] {
      unreadable.erase(name);
      if (files.erase(name) == 0) return false;
      unsynced_.push_back({{name, std::nullopt}});
      return true;
    });
  }

  bool SyncFolder() override {
    const int step = calls++;
    if (Dead(step)) return false;
    if (step != faultAt || fault != Fault::fails) {
      for (const Change& change : unsynced_) Apply(change, synced_);
    }
    unsynced_.clear();
    return step != faultAt;
  }

  std::string PathOf(const std::string& name) const override { return "/" + name; }

  // Whether the process died at or before this call.
  bool Died() const { return dieAt >= 0 && calls > dieAt; }

  // Every folder that a power cut now could leave: the synced one with each subset of the later changes, in order.
  std::vector<Files> AfterACut() const {
    EXPECT_LE(unsynced_.size(), 12u) << "too many changes without a sync to try every cut";
    std::vector<Files> cuts;
    for (unsigned kept = 0; kept < 1u << unsynced_.size(); ++kept) {
      Files cut = synced_;
      for (size_t i = 0; i < unsynced_.size(); ++i) {
        if ((kept >> i & 1) == 0) continue;
        Apply(unsynced_[i], cut);
      }
      cuts.push_back(std::move(cut));
    }
    return cuts;
  }

  Files files;
  std::set<std::string> unreadable;  // Such as a file without the right to read it, or a folder of its name.
  int faultAt = -1;
  Fault fault = Fault::fails;
  int dieAt = -1;
  mutable int calls = 0;

 private:
  // Each change is the names that it set (to bytes) or removed (to nothing) at once.
  using Change = std::vector<std::pair<std::string, std::optional<std::string>>>;

  static void Apply(const Change& change, Files& folder) {
    for (const auto& [name, bytes] : change) {
      if (bytes) {
        folder[name] = *bytes;
      } else {
        folder.erase(name);
      }
    }
  }

  template <typename Act>
  bool Changing(Act act) {
    const int step = calls++;
    if (Dead(step)) return false;
    if (step == faultAt && fault == Fault::fails) return false;
    return act() && step != faultAt;
  }

  bool Dead(int step) const { return dieAt >= 0 && step >= dieAt; }

  std::vector<Change> unsynced_;
  Files synced_;
};

}  // namespace fern
