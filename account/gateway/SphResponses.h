/*
 * Describes the gateway's JSON replies as plain structs, from a bare result up to a report of
 * settlements and their transactions. A static Fields template pairs JSON names with members by
 * calling the visitor v once for each pair. Self is deduced, so one list can serve both a const
 * object being read and a mutable one being filled. Nested structs and vectors are handed over
 * whole, so the visitor has to descend into them through their own Fields. Reply types share a
 * base and pass its fields on first. Amounts, times and counts stay text, so nothing is parsed or
 * rounded here.
 */
#pragma once

#include "platform/json/JsonField.h"

#include <QString>

#include <vector>

namespace varnholm {

// The code is text, so it must be compared as a string: "0" and "00" are different codes.
struct SPHResult {
    QString code;
    QString message;

    // The literal is the JSON key, so a member can be renamed without changing the JSON as long as
    // the literal stays. A member that gets no line here never reaches the visitor.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("code", self.code);
        v("message", self.message);
    }
};

// Belongs to one transaction, revert or settlement, while SPHResult belongs to the reply as a
// whole. A caller therefore has two separate values to check.
struct SPHStatus {
    QString state;
    QString code;
    QString message;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("state", self.state);
        v("code", self.code);
        v("message", self.message);
    }
};

/// A merchant or an acquirer.
struct SPHParty {
    QString id;
    QString name;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("id", self.id);
        v("name", self.name);
    }
};
using SPHMerchant = SPHParty;
using SPHAcquirer = SPHParty;

// Year and month are separate strings, and nothing here pads them or checks their range.
struct SPHPartialCard {
    QString partialPan;
    QString type;
    QString expireYear;
    QString expireMonth;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("partialPan", self.partialPan);
        v("type", self.type);
        v("expireYear", self.expireYear);
        v("expireMonth", self.expireMonth);
    }
};

// Carries its own status and amount, independent of those of the transaction that lists it.
struct SPHRevert {
    QString type;
    SPHStatus status;
    QString amount;
    QString timestamp;
    QString modified;
    QString filingCode;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("type", self.type);
        v("status", self.status);
        v("amount", self.amount);
        v("timestamp", self.timestamp);
        v("modified", self.modified);
        v("filingCode", self.filingCode);
    }
};

// Shared by the single status reply and the order search, so a field added here appears in both.
struct SPHTransactionStatus {
    QString id;
    SPHAcquirer acquirer;
    QString type;
    QString amount;
    // Read from its own key; it is not worked out here from the amount and the reverts.
    QString currentAmount;
    QString currency;
    QString timestamp;
    QString modified;
    QString filingCode;
    QString authorizationCode;
    QString verificationMethod;
    QString token;
    SPHStatus status;
    SPHPartialCard card;
    // Starts empty, so a transaction without reverts can be looped over with no special case.
    std::vector<SPHRevert> reverts;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("id", self.id);
        v("acquirer", self.acquirer);
        v("type", self.type);
        v("amount", self.amount);
        v("currentAmount", self.currentAmount);
        v("currency", self.currency);
        v("timestamp", self.timestamp);
        v("modified", self.modified);
        v("filingCode", self.filingCode);
        v("authorizationCode", self.authorizationCode);
        v("verificationMethod", self.verificationMethod);
        v("token", self.token);
        v("status", self.status);
        v("card", self.card);
        v("reverts", self.reverts);
    }
};

// The flatter form listed inside a settlement: partialPan sits directly on it instead of in a card
// object, and it has no acquirer or reverts. It does not convert to SPHTransactionStatus.
struct SPHTransaction {
    QString id;
    QString timestamp;
    QString type;
    QString partialPan;
    QString amount;
    QString currency;
    QString filingCode;
    QString authorizationCode;
    SPHStatus status;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("id", self.id);
        v("timestamp", self.timestamp);
        v("type", self.type);
        v("partialPan", self.partialPan);
        v("amount", self.amount);
        v("currency", self.currency);
        v("filingCode", self.filingCode);
        v("authorizationCode", self.authorizationCode);
        v("status", self.status);
    }
};

struct SPHSettlement {
    SPHStatus status;
    QString id;
    QString batch;
    QString timestamp;
    QString reference;
    SPHMerchant merchant;
    SPHAcquirer acquirer;
    // Text taken from its own key, not from transactions.size(), so the two can disagree.
    QString transactionCount;
    QString netAmount;
    QString currency;
    std::vector<SPHTransaction> transactions;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("status", self.status);
        v("id", self.id);
        v("batch", self.batch);
        v("timestamp", self.timestamp);
        v("reference", self.reference);
        v("merchant", self.merchant);
        v("acquirer", self.acquirer);
        v("transactionCount", self.transactionCount);
        v("netAmount", self.netAmount);
        v("currency", self.currency);
        v("transactions", self.transactions);
    }
};

/// Every reply carries its result.
struct SPHResponse {
    SPHResult result;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("result", self.result);
    }
};

struct SPHInitTransactionResponse : SPHResponse {
    QString id;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        // This Fields hides the inherited one, so the base has to be called by name; without the
        // call, result would be left out. Passing self as the derived type works because the base
        // reads the inherited member.
        SPHResponse::Fields(v, self);
        v("id", self.id);
    }
};

// Adds no member and inherits Fields, so a visitor sees "result" alone.
struct SPHTransactionResponse : SPHResponse {};

struct SPHCommitTransactionResponse : SPHResponse {
    QString cardToken;
    SPHPartialCard card;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        SPHResponse::Fields(v, self);
        v("cardToken", self.cardToken);
        v("card", self.card);
    }
};

// Holds one object under "transaction", whereas the order search holds a list under
// "transactions".
struct SPHTransactionStatusResponse : SPHResponse {
    SPHTransactionStatus transaction;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        SPHResponse::Fields(v, self);
        v("transaction", self.transaction);
    }
};

struct SPHOrderSearchResponse : SPHResponse {
    // Can be empty, so check before taking the first element.
    std::vector<SPHTransactionStatus> transactions;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        SPHResponse::Fields(v, self);
        v("transactions", self.transactions);
    }
};

// Its nested Card has the same four keys as SPHPartialCard but is a distinct type, so passing one
// for the other needs a copy field by field.
struct SPHTokenizationResponse : SPHResponse {
    /// The tokenised card as the gateway describes it.
    struct Card {
        QString type;
        QString partialPan;
        QString expireYear;
        QString expireMonth;

        template <class V, class Self>
        static void Fields(V& v, Self& self) {
            v("type", self.type);
            v("partialPan", self.partialPan);
            v("expireYear", self.expireYear);
            v("expireMonth", self.expireMonth);
        }
    };

    QString cardToken;
    Card card;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        SPHResponse::Fields(v, self);
        v("cardToken", self.cardToken);
        v("card", self.card);
    }
};

// The deepest reply: a visitor goes from settlements to their transactions and on to each one's
// status.
struct SPHReportResponse : SPHResponse {
    std::vector<SPHSettlement> settlements;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        SPHResponse::Fields(v, self);
        v("settlements", self.settlements);
    }
};

}  // namespace varnholm
