#pragma once

#include "platform/json/JsonField.h"

#include <QString>

namespace varnholm {

/// A stored payment card, entry of "payment/GetCardDetails".
struct PaymentCard {
    int TokenId = 0;  // names the card in every card operation
    QString Pan;      // the masked card number
    QString CardName;
    QString Type;
    QString ExpireYear;
    QString ExpireMonth;
    bool IsDefault = false;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("TokenId", self.TokenId);
        v("Pan", self.Pan);
        v("CardName", self.CardName);
        v("Type", self.Type);
        v("ExpireYear", self.ExpireYear);
        v("ExpireMonth", self.ExpireMonth);
        v("IsDefault", self.IsDefault);
    }
};

struct PaymentCardChangeNameRequest {
    QString CardName;
    int TokenId = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("CardName", self.CardName);
        v("TokenId", self.TokenId);
    }
};

struct PaymentCardSetDefaultRequest {
    int TokenId = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("TokenId", self.TokenId);
    }
};

/// Kept for the backend's contract; a card is deleted by its id in the path.
struct PaymentCardDeleteRequest {
    int TokenId = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("TokenId", self.TokenId);
    }
};

}  // namespace varnholm
