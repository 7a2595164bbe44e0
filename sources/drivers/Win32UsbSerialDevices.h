#pragma once

#include <string>
#include <vector>

/// Finds the serial port of a USB device by the product name that the device reports on the bus.
/// It opens no port. A device or a list that cannot be read is passed over in silence.
class UsbSerialDevices {
public:
    /// Searches at once. Give both identifiers, or neither to learn them from the first match.
    UsbSerialDevices(const std::string& productName, const std::string& vendor,
                     const std::string& product);
    virtual ~UsbSerialDevices() = default;

    /// Whether a device of that name is plugged in.
    static bool isConnected(const std::string& name);

    /// An entry such as "VID_1234&PID_5678" for each present USB device whose description contains
    /// `name`, or `productName` when `name` is empty. May learn the identifiers.
    std::vector<std::string> findDevicesFromName(const std::string& name);

    /// Renews `portNames` when a device matches.
    void loadDevicesFromName(const std::string& name);

    /// The names of the present serial ports that carry both identifiers.
    std::vector<std::string> getPortNames() const;

    /// The path that opens the first port found, or the empty text.
    std::string getCommPort() const;

    void setProductName(const std::string& name) { productName = name; }
    void setVendorID(const std::string& vendor) { vendorID = vendor; }
    void setProductID(const std::string& product) { productID = product; }

    std::string productName;
    std::string vendorID;
    std::string productID;
    std::vector<std::string> portNames;
};
