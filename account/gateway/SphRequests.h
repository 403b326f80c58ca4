#pragma once

#include "platform/json/JsonField.h"

#include <QString>

namespace varnholm {

/// A card as the gateway's payment interface takes it.
struct SPHCard {
    QString pan;
    QString expiryYear;
    QString expiryMonth;
    QString cvc;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("pan", self.pan);
        v("expiryYear", self.expiryYear);
        v("expiryMonth", self.expiryMonth);
        v("cvc", self.cvc);
    }
};

/// A stored card token.
struct SPHToken {
    QString id;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("id", self.id);
    }
};

/// The base of the gateway's requests.
struct SPHRequest {};

/// Charges or credits a card or a token.
struct SPHTransactionRequest : SPHRequest {
    QString amount;
    QString currency;
    SPHToken token;
    SPHCard card;
    bool blocking = true;
    QString order;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("amount", self.amount);
        v("currency", self.currency);
        v("token", self.token);
        v("card", self.card);
        v("blocking", self.blocking);
        v("order", self.order);
    }
};

/// Commits an authorised transaction; the amount travels as its decimal text.
struct SPHCommitTransactionRequest : SPHRequest {
    SPHCommitTransactionRequest() = default;
    SPHCommitTransactionRequest(int amountInCents, QString currencyCode, bool isBlocking = true)
        : amount(QString::number(amountInCents)), currency(std::move(currencyCode)), blocking(isBlocking) {}

    QString amount;
    QString currency;
    bool blocking = true;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("amount", self.amount);
        v("currency", self.currency);
        v("blocking", self.blocking);
    }
};

/// Reverts a transaction, wholly or in part.
struct SPHRevertTransactionRequest : SPHRequest {
    QString amount;
    bool blocking = true;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("amount", self.amount);
        v("blocking", self.blocking);
    }
};

}  // namespace varnholm
