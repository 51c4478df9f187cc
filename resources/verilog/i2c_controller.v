// I2C controller: runs one whole I2C transaction on the bus controller. START, the device
// address for writing and wr_count bytes; then, when rd_count is not zero, a repeated START,
// the device address for reading and rd_count bytes, the last one not acknowledged; then STOP.
// A transaction that only reads skips the write part. A byte that the target does not
// acknowledge ends the transaction with STOP and sets ack_error.
// Brenvale support module, Corvanta.

module i2c_controller #(
    parameter CLK_FREQ = 50000000,  // system clock in Hz
    parameter I2C_FREQ = 100000     // SCL clock in Hz
) (
    input  wire       clk,
    input  wire       reset_n,
    input  wire       start,       // one-cycle pulse that starts a transaction; ignored while busy
    input  wire [6:0] dev_addr,    // 7-bit device address
    input  wire [3:0] wr_count,    // bytes to write after the address
    input  wire [3:0] rd_count,    // bytes to read after the writes
    input  wire [7:0] wr_data,     // the byte number data_index of the bytes to write
    output reg  [3:0] data_index,  // index of the byte being written or read
    output reg  [7:0] rd_data,     // the byte read, valid while rd_valid is high
    output reg        rd_valid,    // one-cycle pulse for each byte read, in order
    output wire       busy,
    output reg        done,        // one-cycle pulse at the end of the transaction
    output reg        ack_error,   // the last transaction was not acknowledged
    inout  wire       i2c_scl,
    inout  wire       i2c_sda
);

  localparam CMD_START = 2'd0;
  localparam CMD_STOP = 2'd1;
  localparam CMD_WRITE = 2'd2;
  localparam CMD_READ = 2'd3;

  localparam S_IDLE = 3'd0;
  localparam S_START = 3'd1;
  localparam S_ADDR_W = 3'd2;
  localparam S_WRITE = 3'd3;
  localparam S_RESTART = 3'd4;
  localparam S_ADDR_R = 3'd5;
  localparam S_READ = 3'd6;
  localparam S_STOP = 3'd7;

  reg  [2:0] state;
  reg        issued;  // the command of this state has gone to the bus controller
  reg  [6:0] addr;
  reg  [3:0] wr_total;
  reg  [3:0] rd_total;

  reg  [1:0] bus_cmd;
  reg        bus_valid;
  reg  [7:0] bus_tx;
  reg        bus_tx_ack;
  wire       bus_ready;
  wire [7:0] bus_rx;
  wire       bus_rx_ack;
  wire       bus_done;

  assign busy = (state != S_IDLE);

  i2c_bus_controller #(
      .CLK_FREQ(CLK_FREQ),
      .I2C_FREQ(I2C_FREQ)
  ) bus (
      .clk      (clk),
      .reset_n  (reset_n),
      .cmd      (bus_cmd),
      .cmd_valid(bus_valid),
      .cmd_ready(bus_ready),
      .tx_data  (bus_tx),
      .tx_ack   (bus_tx_ack),
      .rx_data  (bus_rx),
      .rx_ack   (bus_rx_ack),
      .done     (bus_done),
      .i2c_scl  (i2c_scl),
      .i2c_sda  (i2c_sda)
  );

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      state      <= S_IDLE;
      issued     <= 1'b0;
      addr       <= 7'd0;
      wr_total   <= 4'd0;
      rd_total   <= 4'd0;
      data_index <= 4'd0;
      rd_data    <= 8'h00;
      rd_valid   <= 1'b0;
      done       <= 1'b0;
      ack_error  <= 1'b0;
      bus_cmd    <= CMD_START;
      bus_valid  <= 1'b0;
      bus_tx     <= 8'h00;
      bus_tx_ack <= 1'b0;
    end else begin
      bus_valid <= 1'b0;
      rd_valid  <= 1'b0;
      done      <= 1'b0;
      if (state == S_IDLE) begin
        if (start) begin
          addr       <= dev_addr;
          wr_total   <= wr_count;
          rd_total   <= rd_count;
          data_index <= 4'd0;
          ack_error  <= 1'b0;
          issued     <= 1'b0;
          state      <= S_START;
        end
      end else if (!issued) begin
        if (bus_ready) begin
          issued    <= 1'b1;
          bus_valid <= 1'b1;
          case (state)
            S_START, S_RESTART: bus_cmd <= CMD_START;
            S_ADDR_W: begin
              bus_cmd <= CMD_WRITE;
              bus_tx  <= {addr, 1'b0};
            end
            S_WRITE: begin
              bus_cmd <= CMD_WRITE;
              bus_tx  <= wr_data;
            end
            S_ADDR_R: begin
              bus_cmd <= CMD_WRITE;
              bus_tx  <= {addr, 1'b1};
            end
            S_READ: begin
              bus_cmd    <= CMD_READ;
              bus_tx_ack <= (data_index != rd_total - 1'b1);
            end
            default: bus_cmd <= CMD_STOP;
          endcase
        end
      end else if (bus_done) begin
        issued <= 1'b0;
        case (state)
          S_START: state <= (wr_total != 0 || rd_total == 0) ? S_ADDR_W : S_ADDR_R;
          S_ADDR_W: begin
            if (!bus_rx_ack) ack_error <= 1'b1;
            state <= (!bus_rx_ack || wr_total == 0) ? S_STOP : S_WRITE;
          end
          S_WRITE: begin
            if (!bus_rx_ack) begin
              ack_error <= 1'b1;
              state     <= S_STOP;
            end else if (data_index == wr_total - 1'b1) begin
              data_index <= 4'd0;
              state      <= (rd_total != 0) ? S_RESTART : S_STOP;
            end else begin
              data_index <= data_index + 1'b1;
            end
          end
          S_RESTART: state <= S_ADDR_R;
          S_ADDR_R: begin
            if (!bus_rx_ack) ack_error <= 1'b1;
            state <= bus_rx_ack ? S_READ : S_STOP;
          end
          S_READ: begin
            rd_data  <= bus_rx;
            rd_valid <= 1'b1;
            if (data_index == rd_total - 1'b1) state <= S_STOP;
            else data_index <= data_index + 1'b1;
          end
          default: begin
            done  <= 1'b1;
            state <= S_IDLE;
          end
        endcase
      end
    end
  end

endmodule
