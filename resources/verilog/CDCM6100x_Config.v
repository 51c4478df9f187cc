// CDCM6100x configuration: drives the pin-strapped configuration inputs of a CDCM6100x clock
// generator (prescaler and feedback divider select, output divider select, output format
// select, chip enable) from parameters, and holds the chip in reset for RESET_CYCLES after
// power-up so that it takes the straps when it leaves reset. done rises once the PLL has had
// LOCK_CYCLES to lock; it stays low while the chip is powered down.
// Brenvale support module, Corvanta.

module CDCM6100x_Config #(
    parameter       CLK_FREQ     = 50000000,        // system clock in Hz
    parameter [1:0] PR_SEL       = 2'b00,           // PR1, PR0: prescaler and feedback divider
    parameter [2:0] OD_SEL       = 3'b000,          // OD2 to OD0: output divider
    parameter [1:0] OS_SEL       = 2'b00,           // OS1, OS0: output format
    parameter       POWER_DOWN   = 0,               // 1 keeps the chip disabled and in reset
    parameter       RESET_CYCLES = CLK_FREQ / 1000, // reset pulse: 1 ms
    parameter       LOCK_CYCLES  = CLK_FREQ / 100   // wait for the PLL to lock: 10 ms
) (
    input  wire       clk,
    input  wire       reset_n,
    output wire [1:0] cdcm_pr,
    output wire [2:0] cdcm_od,
    output wire [1:0] cdcm_os,
    output wire       cdcm_ce,     // chip enable, low powers the chip down
    output reg        cdcm_rst_n,  // chip reset, active low
    output reg        done
);

  function integer clog2;
    input integer value;
    integer rest;
    begin
      rest  = value - 1;
      clog2 = 0;
      while (rest > 0) begin
        clog2 = clog2 + 1;
        rest  = rest >> 1;
      end
    end
  endfunction

  localparam LONGEST = (RESET_CYCLES > LOCK_CYCLES) ? RESET_CYCLES : LOCK_CYCLES;
  localparam WIDTH = (LONGEST > 1) ? clog2(LONGEST + 1) : 1;
  localparam [WIDTH-1:0] RESET_END = RESET_CYCLES;
  localparam [WIDTH-1:0] LOCK_END = LOCK_CYCLES;

  localparam S_RESET = 2'd0;  // straps driven, chip held in reset
  localparam S_LOCK = 2'd1;  // chip out of reset, PLL locking
  localparam S_DONE = 2'd2;

  reg [      1:0] state;
  reg [WIDTH-1:0] count;

  // The straps are constant, so they are valid from the first moment the FPGA drives them.
  assign cdcm_pr = PR_SEL;
  assign cdcm_od = OD_SEL;
  assign cdcm_os = OS_SEL;
  assign cdcm_ce = (POWER_DOWN == 0);

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      state      <= S_RESET;
      count      <= {WIDTH{1'b0}};
      cdcm_rst_n <= 1'b0;
      done       <= 1'b0;
    end else begin
      case (state)
        S_RESET: begin
          if (POWER_DOWN == 0 && count >= RESET_END) begin
            cdcm_rst_n <= 1'b1;
            count      <= {WIDTH{1'b0}};
            state      <= S_LOCK;
          end else if (count < RESET_END) begin
            count <= count + 1'b1;
          end
        end
        S_LOCK: begin
          if (count >= LOCK_END) begin
            done  <= 1'b1;
            state <= S_DONE;
          end else begin
            count <= count + 1'b1;
          end
        end
        default: done <= 1'b1;
      endcase
    end
  end

endmodule
