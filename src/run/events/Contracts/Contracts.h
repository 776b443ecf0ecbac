// The six contracts.
#pragma once

#include "run/events/Contracts/Contract.h"

namespace odds {

// All the money now, for double earnings ever after.
class BankLoan : public Contract {
 public:
  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 1; }

 protected:
  void OnContractSigned() override;
};

// Four more blanks for two fewer words.
class BlankWordContract : public Contract {
 protected:
  void OnContractSigned() override;
};

// One more blank, for nothing.
class PlusBlankContract : public Contract {
 protected:
  void OnContractSigned() override;
};

// Pool balls on offer always include that of the most played length.
class PoolBallContract : public Contract {
 public:
  bool CanBeOffered(int boardIndex, int slotIdx) const override { return boardIndex > 0 || slotIdx > 1; }

 protected:
  void OnContractSigned() override;
};

// One more free reroll in every shop. Its cost is taken even if that leaves a debt.
class RerollContract : public Contract {
 public:
  int ContractCost = 10;

  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 0; }

 protected:
  void OnContractSigned() override;
};

// Every tile enhanced, for all the blanks.
class TileEnhancementContract : public Contract {
 public:
  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 0; }

 protected:
  void OnContractSigned() override;
};

}  // namespace odds
