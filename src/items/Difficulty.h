// The five tiers that a run can be played on, and the score targets that each sets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace odds {

// Saved by number.
enum class DifficultyTier { Novice, Adept, Scholar, Expert, Genius };

inline constexpr std::array kDifficultyTiers{DifficultyTier::Novice, DifficultyTier::Adept,
                                             DifficultyTier::Scholar, DifficultyTier::Expert,
                                             DifficultyTier::Genius};

// The member's name, or the number of a value that is not one.
std::string NameOf(DifficultyTier tier);

// A match's target by its distance along the run.
using TargetSchedule = std::array<uint64_t, 25>;

class IDifficulty {
 public:
  static const TargetSchedule RoundTargetSchedule1;
  static const TargetSchedule RoundTargetSchedule2;
  static const TargetSchedule RoundTargetSchedule3;

  virtual ~IDifficulty() = default;

  virtual DifficultyTier Tier() const = 0;
  // Tightens the limits of the running game.
  void OnGameCreate() const;
  virtual const TargetSchedule& Schedule() const = 0;
  virtual void TightenLimits(int& /*words*/, int& /*blanks*/) const {}
};

class NoviceDifficulty : public IDifficulty {
 public:
  DifficultyTier Tier() const override { return DifficultyTier::Novice; }
  const TargetSchedule& Schedule() const override { return RoundTargetSchedule1; }
};

class AdeptDifficulty : public IDifficulty {
 public:
  DifficultyTier Tier() const override { return DifficultyTier::Adept; }
  const TargetSchedule& Schedule() const override { return RoundTargetSchedule1; }
  void TightenLimits(int& words, int& blanks) const override;
};

class ScholarDifficulty : public IDifficulty {
 public:
  DifficultyTier Tier() const override { return DifficultyTier::Scholar; }
  const TargetSchedule& Schedule() const override { return RoundTargetSchedule2; }
};

class ExpertDifficulty : public IDifficulty {
 public:
  DifficultyTier Tier() const override { return DifficultyTier::Expert; }
  const TargetSchedule& Schedule() const override { return RoundTargetSchedule2; }
  void TightenLimits(int& words, int& blanks) const override;
};

class GeniusDifficulty : public IDifficulty {
 public:
  DifficultyTier Tier() const override { return DifficultyTier::Genius; }
  const TargetSchedule& Schedule() const override { return RoundTargetSchedule3; }
};

}  // namespace odds
