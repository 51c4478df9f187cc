// Edge detector: brings an asynchronous input into the clock domain through a chain of
// synchroniser flip-flops and reports its rising and falling edges as one-cycle pulses.
// Brenvale support module, Corvanta.

module edge_detector #(
    parameter       SYNC_STAGES = 2,    // synchroniser flip-flops, at least 2
    parameter [0:0] RESET_LEVEL = 1'b0  // level assumed for the input while in reset
) (
    input  wire clk,
    input  wire reset_n,
    input  wire signal_in,  // asynchronous input
    output wire level,      // the input, synchronised
    output reg  rising,     // one cycle high after the input went from 0 to 1
    output reg  falling     // one cycle high after the input went from 1 to 0
);

  reg [SYNC_STAGES-1:0] sync;
  reg                   last;

  assign level = sync[SYNC_STAGES-1];

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      sync    <= {SYNC_STAGES{RESET_LEVEL}};
      last    <= RESET_LEVEL;
      rising  <= 1'b0;
      falling <= 1'b0;
    end else begin
      sync    <= {sync[SYNC_STAGES-2:0], signal_in};
      last    <= level;
      rising  <= level & ~last;
      falling <= ~level & last;
    end
  end

endmodule
