#pragma once
// The text of a dataset's Filter: comparisons of fields with constants or
// other fields ("COD_EMPR > 0", "NOM = 'X'", "A IS NULL"), joined by AND, OR
// and NOT with parentheses. A comparison with a null value is false.

#include <QString>
#include <QVariant>

#include <memory>

class TDataSet;

class TFilterExpression {
public:
    // Resolves field names against the dataset's fields; raises
    // EDatabaseError for a text it cannot read.
    static std::unique_ptr<TFilterExpression> Parse(const QString& text, const TDataSet& dataSet);
    ~TFilterExpression();

    bool Evaluate(const QVariantList& row) const;

    struct Node;

private:
    explicit TFilterExpression(std::unique_ptr<Node> root);
    std::unique_ptr<Node> FRoot;
};
