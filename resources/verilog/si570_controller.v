// Si570 controller: programs the output frequency of an Si570 programmable oscillator over
// I2C, once after power-up and again on each rising edge of change_req. It freezes the DCO,
// writes HS_DIV, N1 and RFREQ into the six frequency registers, releases the DCO and strobes
// NewFreq so that the oscillator moves to the new frequency.
// Brenvale support module, Corvanta.

module si570_controller #(
    parameter       CLK_FREQ       = 50000000,  // system clock in Hz
    parameter       I2C_FREQ       = 100000,    // SCL clock in Hz
    parameter [6:0] I2C_ADDR       = 7'h55,     // device address of the oscillator
    parameter [7:0] FREQ_REG_BASE  = 8'd7,      // first frequency register (13 on 7 ppm parts)
    parameter       POWER_UP_DELAY = 500000     // clocks from reset release to the first write
) (
    input  wire        clk,
    input  wire        reset_n,
    input  wire [ 2:0] hs_div,      // HS_DIV register code (divider minus 4)
    input  wire [ 6:0] n1,          // N1 register code (divider minus 1)
    input  wire [37:0] rfreq,       // RFREQ, 10 integer and 28 fraction bits
    input  wire        change_req,  // a rising edge writes the values above again
    output wire        busy,
    output reg         done,        // high after a complete write, until the next one starts
    output reg         ack_error,   // the oscillator did not acknowledge the last write
    inout  wire        i2c_scl,
    inout  wire        i2c_sda
);

  localparam [7:0] REG_NEW_FREQ = 8'd135;  // bit 6: NewFreq
  localparam [7:0] REG_FREEZE = 8'd137;  // bit 4: Freeze DCO

  // Steps of one write sequence.
  localparam STEP_FREEZE = 2'd0;
  localparam STEP_FREQ = 2'd1;
  localparam STEP_UNFREEZE = 2'd2;
  localparam STEP_NEW_FREQ = 2'd3;

  localparam S_IDLE = 2'd0;
  localparam S_ISSUE = 2'd1;
  localparam S_WAIT = 2'd2;

  reg  [ 1:0] state;
  reg  [ 1:0] step;
  reg         pending;  // a change request waiting for the controller to be idle
  reg         sequence_done;
  reg  [ 2:0] hs_div_held;
  reg  [ 6:0] n1_held;
  reg  [37:0] rfreq_held;

  reg         reg_start;
  reg  [ 7:0] reg_addr;
  reg  [ 3:0] byte_count;
  reg  [ 7:0] wr_data;
  wire [ 3:0] data_index;
  wire        reg_done;
  wire        reg_ack_error;

  wire        start_config;
  wire        init_done;
  wire        change_rise;

  assign busy = (state != S_IDLE);

  always @* begin
    case (step)
      STEP_FREEZE: begin
        reg_addr   = REG_FREEZE;
        byte_count = 4'd1;
        wr_data    = 8'h10;
      end
      STEP_FREQ: begin
        reg_addr   = FREQ_REG_BASE;
        byte_count = 4'd6;
        case (data_index)
          4'd0: wr_data = {hs_div_held, n1_held[6:2]};
          4'd1: wr_data = {n1_held[1:0], rfreq_held[37:32]};
          4'd2: wr_data = rfreq_held[31:24];
          4'd3: wr_data = rfreq_held[23:16];
          4'd4: wr_data = rfreq_held[15:8];
          default: wr_data = rfreq_held[7:0];
        endcase
      end
      STEP_UNFREEZE: begin
        reg_addr   = REG_FREEZE;
        byte_count = 4'd1;
        wr_data    = 8'h00;
      end
      default: begin
        reg_addr   = REG_NEW_FREQ;
        byte_count = 4'd1;
        wr_data    = 8'h40;
      end
    endcase
  end

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      state         <= S_IDLE;
      step          <= STEP_FREEZE;
      pending       <= 1'b0;
      sequence_done <= 1'b0;
      hs_div_held   <= 3'd0;
      n1_held       <= 7'd0;
      rfreq_held    <= 38'd0;
      reg_start     <= 1'b0;
      done          <= 1'b0;
      ack_error     <= 1'b0;
    end else begin
      reg_start     <= 1'b0;
      sequence_done <= 1'b0;
      // Requests before the power-up write are dropped: that write uses the current values.
      if (change_rise && init_done) pending <= 1'b1;
      case (state)
        S_IDLE: begin
          if (start_config || pending) begin
            pending     <= 1'b0;
            hs_div_held <= hs_div;
            n1_held     <= n1;
            rfreq_held  <= rfreq;
            step        <= STEP_FREEZE;
            done        <= 1'b0;
            ack_error   <= 1'b0;
            state       <= S_ISSUE;
          end
        end
        S_ISSUE: begin
          reg_start <= 1'b1;
          state     <= S_WAIT;
        end
        default: begin  // S_WAIT
          if (reg_done) begin
            if (reg_ack_error) begin
              // Stop here; the next request starts again from the freeze.
              ack_error     <= 1'b1;
              sequence_done <= 1'b1;
              state         <= S_IDLE;
            end else if (step == STEP_NEW_FREQ) begin
              done          <= 1'b1;
              sequence_done <= 1'b1;
              state         <= S_IDLE;
            end else begin
              step  <= step + 1'b1;
              state <= S_ISSUE;
            end
          end
        end
      endcase
    end
  end

  initial_config #(
      .DELAY_CYCLES(POWER_UP_DELAY)
  ) power_up (
      .clk         (clk),
      .reset_n     (reset_n),
      .config_done (sequence_done),
      .start_config(start_config),
      .init_done   (init_done)
  );

  edge_detector change_edge (
      .clk      (clk),
      .reset_n  (reset_n),
      .signal_in(change_req),
      .level    (),
      .rising   (change_rise),
      .falling  ()
  );

  i2c_reg_controller #(
      .CLK_FREQ(CLK_FREQ),
      .I2C_FREQ(I2C_FREQ)
  ) registers (
      .clk       (clk),
      .reset_n   (reset_n),
      .start     (reg_start),
      .read      (1'b0),
      .dev_addr  (I2C_ADDR),
      .reg_addr  (reg_addr),
      .byte_count(byte_count),
      .wr_data   (wr_data),
      .data_index(data_index),
      .rd_data   (),
      .rd_valid  (),
      .busy      (),
      .done      (reg_done),
      .ack_error (reg_ack_error),
      .i2c_scl   (i2c_scl),
      .i2c_sda   (i2c_sda)
  );

endmodule
