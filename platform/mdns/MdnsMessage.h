#ifndef MDNS_MDNSMESSAGE_H
#define MDNS_MDNSMESSAGE_H

#include "MdnsQuery.h"
#include "MdnsRecord.h"

#include <QHostAddress>
#include <QList>
#include <QMetaType>

namespace mdns {

// A DNS message: header fields, questions and the records of the answer,
// authority and additional sections. With the sender's address and port
// when it was received.
class MdnsMessage
{
public:
    enum Section { Answer = 0, Authority = 1, Additional = 2 };

    quint16 transactionId() const { return m_id; }
    void setTransactionId(quint16 id) { m_id = id; }
    bool isResponse() const { return m_response; }
    void setResponse(bool response) { m_response = response; }
    bool isTruncated() const { return m_truncated; }
    void setTruncated(bool truncated) { m_truncated = truncated; }
    // Opcode and response code of the header (0 for mDNS).
    int opcode() const { return m_opcode; }
    void setOpcode(int opcode) { m_opcode = opcode; }
    int responseCode() const { return m_rcode; }
    void setResponseCode(int rcode) { m_rcode = rcode; }

    QList<MdnsQuery> queries() const { return m_queries; }
    void addQuery(const MdnsQuery &query) { m_queries.append(query); }
    // Records of one section, or of all three in section order.
    QList<MdnsRecord> records(Section section) const;
    QList<MdnsRecord> records() const;
    void addRecord(const MdnsRecord &record, Section section = Answer);

    QHostAddress address() const { return m_address; }
    void setAddress(const QHostAddress &address) { m_address = address; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }

private:
    quint16 m_id = 0;
    bool m_response = false;
    bool m_truncated = false;
    int m_opcode = 0;
    int m_rcode = 0;
    QList<MdnsQuery> m_queries;
    QList<MdnsRecord> m_sections[3];
    QHostAddress m_address;
    quint16 m_port = 0;
};

} // namespace mdns

Q_DECLARE_METATYPE(mdns::MdnsMessage)

#endif // MDNS_MDNSMESSAGE_H
