#include "net/qt/router_ports.h"

#include <arpa/inet.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <natpmp.h>
#include <sys/select.h>

#include <array>
#include <chrono>
#include <string>

namespace trumbello {
namespace {

// One search, for gateways only (a gateway of version 2 answers it too):
// where none answers, it takes these two seconds, not one wait per kind of
// device as a search for every kind would.
constexpr const char* kGatewayDevice = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";
constexpr int kDiscoveryMilliseconds = 2000;
constexpr unsigned char kDiscoveryTtl = 2;
constexpr auto kNatPmpPatience = std::chrono::milliseconds(2000);
constexpr const char* kDescription = "Trumbello table";
constexpr const char* kTcp = "TCP";
// UPnP's answer of a router that keeps only mappings without an end.
constexpr int kOnlyPermanentLeases = 725;

// One NAT-PMP request's answer, waiting at most `kNatPmpPatience`: the
// library resends on its own schedule meanwhile.
std::optional<natpmpresp_t> NatPmpAnswer(natpmp_t& session) {
    const auto deadline = std::chrono::steady_clock::now() + kNatPmpPatience;
    natpmpresp_t response{};
    while (std::chrono::steady_clock::now() < deadline) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(session.s, &readable);
        timeval wait{};
        if (getnatpmprequesttimeout(&session, &wait) < 0) return std::nullopt;
        select(session.s + 1, &readable, nullptr, nullptr, &wait);
        const int result = readnatpmpresponseorretry(&session, &response);
        if (result == 0) return response;
        if (result != NATPMP_TRYAGAIN) return std::nullopt;
    }
    return std::nullopt;
}

// A NAT-PMP session with the default route's gateway, closed when it goes.
class NatPmpSession {
  public:
    NatPmpSession() : open_(initnatpmp(&session_, 0, 0) == 0) {}
    ~NatPmpSession() {
        if (open_) closenatpmp(&session_);
    }
    NatPmpSession(const NatPmpSession&) = delete;
    NatPmpSession& operator=(const NatPmpSession&) = delete;

    std::optional<std::string> OutsideAddress() {
        if (!open_ || sendpublicaddressrequest(&session_) < 0) return std::nullopt;
        const auto answer = NatPmpAnswer(session_);
        if (!answer) return std::nullopt;
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &answer->pnu.publicaddress.addr, text.data(), text.size());
        return std::string(text.data());
    }
    // The granted outside port and lease; a lease of 0 removes the mapping.
    std::optional<natpmpresp_t> Map(std::uint16_t port, std::uint16_t outsidePort, int lease) {
        if (!open_ || sendnewportmappingrequest(&session_, NATPMP_PROTOCOL_TCP, port, outsidePort,
                                                static_cast<std::uint32_t>(lease)) < 0) {
            return std::nullopt;
        }
        return NatPmpAnswer(session_);
    }

  private:
    natpmp_t session_{};
    bool open_;
};

// The router's word for its outside address is taken only as an IPv4 address.
bool IsIPv4(const char* text) {
    in_addr address{};
    return inet_pton(AF_INET, text, &address) == 1;
}

}  // namespace

// The IGD found by discovery, kept for renewals and the removal.
struct RouterPorts::Upnp {
    UPNPUrls Urls{};
    IGDdatas Data{};
    std::array<char, 64> InsideAddress{};
    std::string Port;
    int LeaseSeconds = 0;

    ~Upnp() { FreeUPNPUrls(&Urls); }
    int Add() const {
        const std::string lease = std::to_string(LeaseSeconds);
        return UPNP_AddPortMapping(Urls.controlURL, Data.first.servicetype, Port.c_str(),
                                   Port.c_str(), InsideAddress.data(), kDescription, kTcp, nullptr,
                                   lease.c_str());
    }
};

RouterPorts::RouterPorts() = default;

RouterPorts::~RouterPorts() {
    Close();
}

std::optional<RouterMapping> RouterPorts::Open(std::uint16_t port, int leaseSeconds) {
    Close();
    mapping_ = OpenByUpnp(port, leaseSeconds);
    if (!mapping_) mapping_ = OpenByNatPmp(port, leaseSeconds);
    return mapping_;
}

// Any IGD that answers discovery will do, connected or not (see the class).
std::optional<RouterMapping> RouterPorts::OpenByUpnp(std::uint16_t port, int leaseSeconds) {
    int error = 0;
    UPNPDev* devices = upnpDiscoverDevice(kGatewayDevice, kDiscoveryMilliseconds, nullptr, nullptr,
                                          UPNP_LOCAL_PORT_ANY, 0, kDiscoveryTtl, &error);
    if (devices == nullptr) return std::nullopt;
    auto upnp = std::make_unique<Upnp>();
    const int found =
        UPNP_GetValidIGD(devices, &upnp->Urls, &upnp->Data, upnp->InsideAddress.data(),
                         static_cast<int>(upnp->InsideAddress.size()));
    freeUPNPDevlist(devices);
    if (found != 1 && found != 2) return std::nullopt;
    std::array<char, 40> outside{};
    if (UPNP_GetExternalIPAddress(upnp->Urls.controlURL, upnp->Data.first.servicetype,
                                  outside.data()) != UPNPCOMMAND_SUCCESS ||
        !IsIPv4(outside.data())) {
        return std::nullopt;
    }
    upnp->Port = std::to_string(port);
    upnp->LeaseSeconds = leaseSeconds;
    int added = upnp->Add();
    if (added == kOnlyPermanentLeases) {
        upnp->LeaseSeconds = 0;
        added = upnp->Add();
    }
    if (added != UPNPCOMMAND_SUCCESS) return std::nullopt;
    RouterMapping mapping;
    mapping.Via = RouterMapping::Protocol::Upnp;
    mapping.OutsideAddress = outside.data();
    mapping.OutsidePort = port;
    mapping.InsideAddress = upnp->InsideAddress.data();
    mapping.InsidePort = port;
    mapping.LeaseSeconds = upnp->LeaseSeconds;
    upnp_ = std::move(upnp);
    return mapping;
}

std::optional<RouterMapping> RouterPorts::OpenByNatPmp(std::uint16_t port, int leaseSeconds) {
    NatPmpSession session;
    const auto outside = session.OutsideAddress();
    if (!outside) return std::nullopt;
    const auto granted = session.Map(port, port, leaseSeconds);
    if (!granted || granted->pnu.newportmapping.lifetime == 0) return std::nullopt;
    // The table is listed at the port it listens on: another outside port
    // would send joiners elsewhere.
    if (granted->pnu.newportmapping.mappedpublicport != port) {
        session.Map(port, granted->pnu.newportmapping.mappedpublicport, 0);
        return std::nullopt;
    }
    return RouterMapping{RouterMapping::Protocol::NatPmp,
                         *outside,
                         granted->pnu.newportmapping.mappedpublicport,
                         {},
                         port,
                         static_cast<int>(granted->pnu.newportmapping.lifetime)};
}

bool RouterPorts::Renew() {
    if (!mapping_) return false;
    bool renewed = false;
    if (upnp_) {
        renewed = upnp_->Add() == UPNPCOMMAND_SUCCESS;
    } else {
        NatPmpSession session;
        const auto granted =
            session.Map(mapping_->InsidePort, mapping_->OutsidePort, mapping_->LeaseSeconds);
        renewed = granted && granted->pnu.newportmapping.lifetime > 0;
    }
    if (!renewed) {
        upnp_.reset();
        mapping_.reset();
    }
    return renewed;
}

void RouterPorts::Close() {
    if (!mapping_) return;
    if (upnp_) {
        UPNP_DeletePortMapping(upnp_->Urls.controlURL, upnp_->Data.first.servicetype,
                               upnp_->Port.c_str(), kTcp, nullptr);
    } else {
        NatPmpSession session;
        session.Map(mapping_->InsidePort, mapping_->OutsidePort, 0);
    }
    upnp_.reset();
    mapping_.reset();
}

}  // namespace trumbello
